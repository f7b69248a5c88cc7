/*
 * Checks the base classes for settings and components, along with the initializer list and the
 * debug circle, inside a running test world. Settings are looked up in the asset store, where each
 * test creates or loads its own. Components get their cached references when they are added to a
 * node, while the initializer waits for a frame. The small classes at the top exist to make the
 * results of those steps visible.
 */
#include <gtest/gtest.h>

#include "orvane/core/AppFixture.h"
#include "orvane/core/DebugEditor.h"
#include "orvane/core/GameComponent.h"
#include "orvane/core/RuntimeInitializer.h"
#include "orvane/core/VestrelSettings.h"

namespace Orvane::testing {

class ProbeSettings final : public ScriptableSettings<ProbeSettings> {
  ENGINE_CLASS_NOFIELDS(ProbeSettings, ScriptableSettings<ProbeSettings>)
};

class Sibling : public engine::Component {
  ENGINE_CLASS_NOFIELDS(Sibling, engine::Component)
};

class CachesSibling final : public CacheGameComponent<Sibling> {
 public:
  Sibling* Cached() const { return component.TryGet(); }
  // Meant for the configure callback of AddComponent, which runs before the cache is filled.
  void Preset(Sibling& sibling) { component = &sibling; }
  ENGINE_CLASS_NOFIELDS(CachesSibling, CacheGameComponent<Sibling>)
};

// Points at a vector local to the test that uses it. It must be set before a frame runs, because
// Init dereferences it without a null check.
std::vector<std::string>* initialised = nullptr;

class NamedInitialize final : public Initialize {
 public:
  void Init() override { initialised->push_back(GetNode().Name()); }
  ENGINE_CLASS_NOFIELDS(NamedInitialize, Initialize)
};

namespace {

class ComponentBasesTest : public AppFixture {};

TEST_F(ComponentBasesTest, SettingsAreFoundByTheirShortTypeNameAndKept) {
  EXPECT_FALSE(ProbeSettings::IsExist());
  try {
    ProbeSettings::Instance();
    FAIL() << "no error";
  } catch (const engine::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(),
                 "Scriptable setting for Orvane::testing::ProbeSettings must be create before run!. Please find and "
                 "setup it in Master window!");
  }
  // The asset name is the type name without its namespace, although the error text above spells
  // out the full name.
  auto& made = engine::assets::Store().Create<ProbeSettings>("ProbeSettings");
  EXPECT_TRUE(ProbeSettings::IsExist());
  EXPECT_EQ(&ProbeSettings::Instance(), &made);
  EXPECT_EQ(&ProbeSettings::Instance(), &made);
}

TEST_F(ComponentBasesTest, TheFrameworkSettingsAreAuthoredAsJson) {
  // Registered before the load, so that the type name in the document can be resolved.
  engine::types::Register<VestrelSettings>();
  std::vector<std::string> errors;
  const auto document = engine::Json::Parse(
      R"({"assets": [{"type": "VestrelSettings", "name": "VestrelSettings", "debugView": true,
          "targetFrameRate": 120, "privacyUrl": "https://example.invalid/privacy"}]})");
  ASSERT_TRUE(engine::assets::Store().LoadDocument(document, "settings.json", false, errors)) << errors.front();
  EXPECT_TRUE(VestrelSettings::DebugView());
  // The document does not mention this setting, so it reads as false.
  EXPECT_FALSE(VestrelSettings::RequireInternet());
  EXPECT_EQ(VestrelSettings::TargetFrameRate(), TargetFrameRate::Frame120);
  EXPECT_EQ(VestrelSettings::PrivacyUrl(), "https://example.invalid/privacy");
}

TEST_F(ComponentBasesTest, ACacheComponentFillsOnlyWhatIsUnset) {
  engine::Node& node = engine::Node::Create("cache");
  Sibling& first = node.AddComponent<Sibling>();
  Sibling& second = node.AddComponent<Sibling>();
  auto& found = node.AddComponent<CachesSibling>();
  // Both siblings match, and the one added first is taken.
  EXPECT_EQ(found.Cached(), &first);
  EXPECT_EQ(found.CachedTransform(), &node.GetTransform());
  EXPECT_EQ(&found.SceneNode(), &node);
  // The callback sets the second sibling beforehand; a fill that ignored existing values would
  // replace it with the first.
  auto& preset = node.AddComponent<CachesSibling>([&](CachesSibling& c) { c.Preset(second); });
  EXPECT_EQ(preset.Cached(), &second);

  engine::Node& copy = world.Instantiate(node);
  // The copy must refer to its own transform, not to that of the node it was made from.
  EXPECT_EQ(copy.GetComponent<CachesSibling>()->CachedTransform(), &copy.GetTransform());
}

TEST_F(ComponentBasesTest, TheInitializerRunsItsListOnTheFirstFrameUntilAMissingOne) {
  // The null entry in the list logs one error.
  ExpectErrors(1);
  std::vector<std::string> names;
  initialised = &names;
  engine::Node& a = engine::Node::Create("a");
  engine::Node& b = engine::Node::Create("b");
  engine::Node& holder = engine::Node::Create("holder");
  // The null stands third, so the run stops after a and b and the last entry is not initialised.
  holder.AddComponent<RuntimeInitializer>([&](RuntimeInitializer& r) {
    r.initializes = {&a.AddComponent<NamedInitialize>(), &b.AddComponent<NamedInitialize>(), nullptr,
                     &a.AddComponent<NamedInitialize>()};
  });
  EXPECT_TRUE(names.empty());
  Frames(1);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  // The holder was created in the ordinary way, and the initializer has moved it to the persistent
  // scene.
  EXPECT_EQ(&holder.GetScene(), &world.PersistentScene());
}

TEST_F(ComponentBasesTest, ACircleOfFourSegmentsRunsClockwiseFromTheTop) {
  std::vector<std::pair<engine::Vec3, engine::Vec3>> lines;
  DebugEditor::SetLineSink(
      [&](engine::Vec3 from, engine::Vec3 to, engine::Color, float) { lines.emplace_back(from, to); });
  DebugEditor::DrawCircle({0, 0, 0}, 1, 4, engine::Color::White());
  // Zero segments must draw nothing, which is why four lines are expected in total.
  DebugEditor::DrawCircle({0, 0, 0}, 1, 0, engine::Color::White());
  // The sink holds a reference to the local vector, so it has to be cleared before the test
  // returns.
  DebugEditor::SetLineSink({});
  // Five points for four lines: line i runs from point i to point i + 1, and the last point
  // repeats the first to close the circle.
  const std::vector<engine::Vec3> points = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LT(glm::distance(lines[i].first, points[i]), 1e-5f) << i;
    EXPECT_LT(glm::distance(lines[i].second, points[i + 1]), 1e-5f) << i;
  }
}

}  // namespace
}  // namespace Orvane::testing
