/*
 * Loads variable assets from JSON and checks how a change of value travels: through clamping, to
 * subscribers, to the console and to the saved data. Saved variables share the Data store under
 * their guid, so the order in which a test writes a key, loads an asset and sets a value decides
 * what the asset holds. Watcher components record notifications, and LogLines captures the console
 * from the moment it is made. Scene loads and a simulated restart then test when a value returns
 * to its initial or stored state.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {
namespace {

using engine::LoadMode;
using ::testing::ElementsAre;

// A component that records the values it is told of.
class Watcher : public engine::Component {
 public:
  void OnInt(int v) { seen.push_back(v); }
  // Stores the negated value, so that a test can tell which of two callbacks on the same watcher
  // ran.
  void OnOther(int v) { seen.push_back(-v); }
  std::vector<int> seen;
  ENGINE_CLASS_NOFIELDS(Watcher, engine::Component)
};

class VariablesTest : public testing::ScriptableFixture {
 protected:
  Watcher& NewWatcher() { return engine::Node::Create("watcher").AddComponent<Watcher>(); }
};

TEST_F(VariablesTest, AChangeNotifiesLogsAndSavesOnceAndAnEqualValueNothing) {
  auto& hp = Load<IntVariable>(R"({"type":"IntVariable","name":"hp","initialValue":3,"debugLogEnabled":true,
                                   "saved":true,"guid":"hp-key"})");
  Watcher& w = NewWatcher();
  hp.AddOnValueChanged(engine::Bind<&Watcher::OnInt>(&w));
  testing::LogLines log;

  // Equal to the initial value, so the call stops before notifying, logging or saving. The missing
  // key also shows that loading the asset wrote nothing.
  hp.SetValue(3);
  EXPECT_TRUE(w.seen.empty());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(Data::HasKey("hp-key"));

  hp.SetValue(8);
  EXPECT_THAT(w.seen, ElementsAre(8));
  EXPECT_EQ(hp.PreviousValue(), 3);
  EXPECT_THAT(log.lines, ElementsAre("<color=#f75369>[Variable]</color> hp : 8 <color=#f75369>[Saved]</color>"));
  // The fallback 0 differs from 8, so a missing key could not pass for a saved value.
  EXPECT_EQ(Data::Load("hp-key", 0), 8);
}

TEST_F(VariablesTest, SubscribersRunInOrderAndTheirObjectsAreListedOnce) {
  auto& hp = Load<IntVariable>(R"({"type":"IntVariable","name":"hp"})");
  Watcher& a = NewWatcher();
  Watcher& b = NewWatcher();
  hp.AddOnValueChanged(engine::Bind<&Watcher::OnInt>(&a));
  hp.AddOnValueChanged(engine::Bind<&Watcher::OnOther>(&a));
  hp.AddOnValueChanged(engine::Bind<&Watcher::OnInt>(&b));
  // Three callbacks but two objects: a is listed once for both of its own.
  EXPECT_EQ(hp.GetAllObjects().size(), 2u);

  // One of a's two callbacks leaves: a leaves the list, its other callback stays.
  hp.RemoveOnValueChanged(engine::Bind<&Watcher::OnInt>(&a));
  hp.SetValue(5);
  EXPECT_THAT(a.seen, ElementsAre(-5));
  EXPECT_THAT(b.seen, ElementsAre(5));
  EXPECT_THAT(hp.GetAllObjects(), ElementsAre(engine::Ref<engine::Object>(&b)));
  // An empty callback is refused when it is added, rather than failing later during a change.
  EXPECT_THROW(hp.AddOnValueChanged({}), engine::NullReferenceError);
}

TEST_F(VariablesTest, ClampingTestsTheLowerBoundFirst) {
  struct Case {
    int min, max, set, expected;
  };
  // The last two rows have min above max, which exposes the order of the tests: 7 is below 10 and
  // becomes 10, where testing the upper bound first would give 5. 12 is not below 10 but is above
  // 5, so it becomes 5.
  for (Case c : {Case{0, 100, 150, 100}, {0, 100, -5, 0}, {0, 100, 42, 42}, {10, 5, 7, 10}, {10, 5, 12, 5}}) {
    SCOPED_TRACE(c.set);
    auto& v = Load<IntVariable>(R"({"type":"IntVariable","name":"v)" + std::to_string(store.Count()) +
                                R"(","isClamped":true})");
    v.SetMinMax({c.min, c.max});
    v.SetValue(c.set);
    EXPECT_EQ(v.Value(), c.expected);
  }
  auto& unclamped = Load<IntVariable>(R"({"type":"IntVariable","name":"free","initialValue":2147483647})");
  unclamped.Add(1);
  // Add wraps around past the largest int. The smallest int is written as a subtraction because
  // 2147483648 does not fit in an int literal.
  EXPECT_EQ(unclamped.Value(), -2147483647 - 1);
}

TEST_F(VariablesTest, RatioStaysWithinZeroAndOne) {
  auto& v = Load<FloatVariable>(R"({"type":"FloatVariable","name":"fill"})");
  struct Case {
    float min, max, value, ratio;
  };
  // Clamping is not switched on, so the value itself may leave the range and Ratio has to limit
  // the result: 300 of 0 to 100 would be 3 and gives 1, -20 would be -0.2 and gives 0. The range 7
  // to 7 has no width and gives 0 instead of dividing zero by zero.
  for (Case c : {Case{0, 100, 50, 0.5f}, {0, 100, -20, 0}, {0, 100, 300, 1}, {7, 7, 7, 0}}) {
    v.SetMinMax({c.min, c.max});
    v.SetValue(c.value);
    EXPECT_FLOAT_EQ(v.Ratio(), c.ratio) << c.value;
  }
}

TEST_F(VariablesTest, ASavedVariableSurvivesARestartThroughTheDataFile) {
  const char* json = R"({"type":"Vector3Variable","name":"spawn","saved":true,"guid":"spawn-at","resetOn":1})";
  Load<Vector3Variable>(json).SetValue({1, 2, 3});
  // Must come before memory is emptied below, since the file is then the one place the value
  // survives.
  Data::SaveAll();

  // A new process: the store is read from the file and the asset loaded again.
  store.Clear();
  Data::Restore({});
  Data::LoadAll();
  auto& again = Load<Vector3Variable>(json);
  EXPECT_EQ(again.Value(), engine::Vec3(1, 2, 3));
  // The JSON gives no initial value, so the variable starts at zero and taking the stored vector
  // counts as its first change.
  EXPECT_EQ(again.PreviousValue(), engine::Vec3(0));
}

TEST_F(VariablesTest, EnablingTakesTheStoredValueAsOneChange) {
  // Stored before the assets load, because a saved variable looks up its key while it is being
  // enabled.
  Data::Save("gold", 40);
  Data::Save("same", 5);
  // The stored 40 exceeds the upper bound, y = 30, so this row meets loading and clamping at once.
  auto& gold = Load<IntVariable>(R"({"type":"IntVariable","name":"gold","saved":true,"guid":"gold","initialValue":5,
                                     "isClamped":true,"minMax":{"x":0,"y":30}})");
  // Clamped on the way in, and the clamped value written back in place of the stored one.
  EXPECT_EQ(gold.Value(), 30);
  EXPECT_EQ(gold.PreviousValue(), 5);
  // Reads 30, not 40: the clamped change was saved like any other.
  EXPECT_EQ(Data::Load("gold", 0), 30);

  auto& same = Load<IntVariable>(R"({"type":"IntVariable","name":"same","saved":true,"guid":"same","initialValue":5})");
  EXPECT_EQ(same.Value(), 5);
  auto& fresh =
      Load<IntVariable>(R"({"type":"IntVariable","name":"fresh","saved":true,"guid":"new","initialValue":9})");
  EXPECT_EQ(fresh.Value(), 9);
  // With nothing stored, the initial value 9 stands and is not written, so the key appears only
  // after a real change.
  EXPECT_FALSE(Data::HasKey("new"));
}

TEST_F(VariablesTest, EachResetRuleFollowsItsSceneLoads) {
  struct Case {
    int resetOn;
    bool saved;
    LoadMode mode;
    int expected;
  };
  // Changed to 7 from 1, with 4 stored under the key; then one scene load.
  for (Case c : {Case{0, false, LoadMode::Single, 1},
                 {0, false, LoadMode::Additive, 7},
                 {2, false, LoadMode::Single, 7},
                 {2, false, LoadMode::Additive, 1},
                 {1, false, LoadMode::Single, 7},
                 {1, false, LoadMode::Additive, 7},
                 {0, true, LoadMode::Single, 4},
                 {2, true, LoadMode::Additive, 4}}) {
    // The reset rule, the saved flag and the load mode run together as one text, enough to
    // identify a failing row.
    SCOPED_TRACE(::testing::Message() << c.resetOn << c.saved << static_cast<int>(c.mode));
    std::string name = "v" + std::to_string(store.Count());
    auto& v =
        Load<IntVariable>(R"({"type":"IntVariable","name":")" + name + R"(","initialValue":1,"resetOn":)" +
                          std::to_string(c.resetOn) + R"(,"guid":"k","saved":)" + (c.saved ? "true" : "false") + "}");
    v.SetValue(7);
    // Has to follow SetValue: a saved variable writes its 7 under the same key, and the 4 must
    // replace it to tell a reload from a kept value. Rows that are not saved ignore the key and go
    // back to 1.
    Data::Save("k", 4);
    LoadScene(c.mode);
    EXPECT_EQ(v.Value(), c.expected);
    // Earlier variables stay in the store, and the rows share the key k, so each is disabled
    // before the next row begins.
    v.Disable();
  }
}

TEST_F(VariablesTest, TextsAndLoadLinesShowTheValueHeld) {
  auto& name = Load<StringVariable>(R"({"type":"StringVariable","name":"title","debugLogEnabled":true})");
  // The separator keeps its trailing space when the string is empty, which is also why the load
  // line below has two spaces in a row.
  EXPECT_EQ(name.ToString(), "title : ");
  testing::LogLines log;
  name.Load();
  EXPECT_THAT(log.lines, ElementsAre("<color=#f75369>[Variable]</color> title :  <color=#f75369>[Loaded].</color>"));

  auto& node = Load<SceneNodeVariable>(R"({"type":"SceneNodeVariable","name":"target","debugLogEnabled":true,
                                           "saved":true})");
  node.SetValue(&engine::Node::Create("till"));
  // A node is shown by its name. The capture still holds earlier lines, so the last one is
  // compared.
  EXPECT_EQ(log.lines.back(), "<color=#f75369>[Variable]</color> target : till <color=#f75369>[Saved]</color>");
  EXPECT_EQ(Load<ColorVariable>(R"({"type":"ColorVariable","name":"c","initialValue":{"r":1,"g":0.5,"b":0,"a":1}})")
                .ToString(),
            "c : RGBA(1, 0.5, 0, 1)");
  EXPECT_EQ(Load<BoolVariable>(R"({"type":"BoolVariable","name":"on"})").ToString(), "on : False");
}

TEST_F(VariablesTest, TheEditorResetReturnsEveryFieldToItsDefault) {
  auto& v = Load<FloatVariable>(R"({"type":"FloatVariable","name":"speed","initialValue":2,"saved":true,
                                    "guid":"speed","resetOn":1,"debugLogEnabled":true})");
  testing::LogLines log;
  // The value goes from 2 to 0 while logging and saving are still on; clearing those flags first
  // would lose both the line and the stored 0.
  v.Reset();
  // The change to the default is still logged and saved, then saving is off.
  EXPECT_EQ(log.lines.size(), 1u);
  // The fallback -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Data::Load("speed", -1.0f), 0.0f);
  EXPECT_EQ(v.InitialValue(), 0);
  EXPECT_FALSE(v.Saved());
  EXPECT_EQ(v.ResetOn(), ResetType::SceneLoaded);
  // The guid is kept, so the asset still refers to the same stored entry.
  EXPECT_EQ(v.Guid(), "speed");
}

TEST_F(VariablesTest, ARandomColourIsSaturatedBrightAndOpaque) {
  auto& c = Load<ColorVariable>(R"({"type":"ColorVariable","name":"tint"})");
  // One draw could pass by luck, so the bounds are tested on fifty.
  for (int i = 0; i < 50; ++i) {
    c.SetRandom();
    engine::Color v = c.Value();
    float max = std::max({v.r, v.g, v.b});
    float min = std::min({v.r, v.g, v.b});
    // The largest channel is the brightness, and a smallest channel of zero means full saturation:
    // (0.8, 0.3, 0) passes, while (0.8, 0.3, 0.1) is too pale.
    EXPECT_GE(max, 0.5f);
    EXPECT_NEAR(min, 0, 1e-6);  // full saturation
    EXPECT_EQ(v.a, 1);
  }
}

}  // namespace
}  // namespace Orvane::Scriptable
