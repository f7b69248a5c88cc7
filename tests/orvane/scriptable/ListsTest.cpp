/*
 * Loads list assets from JSON and checks what they hold, which events they raise and how scene
 * loads empty them. NewList subscribes to the list's events before handing it out, so the shared
 * events journal records each change in the order it is announced. Tests clear the journal between
 * stages and compare it as a whole, which also catches an extra or misplaced event. A second list
 * made in the same test writes to the same journal.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "orvane/scriptable/Lists.h"

namespace Orvane::Scriptable {
namespace {

using engine::LoadMode;
using engine::Vec2;
using ::testing::ElementsAre;

class ListsTest : public testing::ScriptableFixture {
 protected:
  // The store count keeps names distinct, which matters because Load finds the asset by its name.
  // With a count of 4 and resetOn 2 the JSON names l4 and ends in "resetOn":2.
  ListVector2& NewList(int resetOn = 0) {
    auto& list = Load<ListVector2>(R"({"type":"ListVector2","name":"l)" + std::to_string(store.Count()) +
                                   R"(","resetOn":)" + std::to_string(resetOn) + "}");
    Watch(list);
    return list;
  }
  // Journals every event of the list.
  void Watch(ListVector2& list) {
    // The callbacks keep the bare pointer in what, which works because Watch passes string
    // literals that live as long as the program.
    auto note = [this](const char* what) {
      return engine::Callback<>::Function(nullptr, [=, this] { events.push_back(what); });
    };
    auto item = [this](const char* what) {
      return engine::Callback<Vec2>::Function(nullptr, [=, this](Vec2 v) { events.push_back(what + Text(v)); });
    };
    auto range = [this](const char* what) {
      return engine::Callback<std::span<const Vec2>>::Function(nullptr, [=, this](std::span<const Vec2> items) {
        std::string s = what;
        for (Vec2 v : items) s += Text(v);
        events.push_back(s);
      });
    };
    list.OnItemCountChanged.Add(note("count"));
    list.OnItemAdded.Add(item("added"));
    list.OnItemRemoved.Add(item("removed"));
    list.OnItemsAdded.Add(range("addedRange"));
    list.OnItemsRemoved.Add(range("removedRange"));
    list.OnCleared.Add(note("cleared"));
    list.OnEmpty.Add(note("empty"));
  }
  // The leading space separates values, so a range of a and b reads "addedRange 1 2". Just x is
  // printed, so values used in event checks must differ in x.
  static std::string Text(Vec2 v) { return " " + std::to_string(static_cast<int>(v.x)); }

  std::vector<std::string> events;
  const Vec2 a{1, 0}, b{2, 0}, c{3, 0};
};

TEST_F(ListsTest, MembershipAgreesWithTheListAfterDuplicatesSetsAndRemovals) {
  ListVector2& list = NewList();
  list.Add(a);
  list.Add(a);
  EXPECT_EQ(list.Count(), 2);
  // Add takes a duplicate, while TryAdd refuses a value already present.
  EXPECT_FALSE(list.TryAdd(a));
  EXPECT_TRUE(list.Remove(a));
  // One copy is left, so the list still holds a, and says so.
  EXPECT_TRUE(list.Contains(a));
  EXPECT_TRUE(list.Remove(a));
  EXPECT_FALSE(list.Contains(a));
  EXPECT_FALSE(list.Remove(a));

  list.Add(b);
  // Set has to drop b from membership as well as take in c, or Contains would disagree with the
  // items.
  list.Set(0, c);
  EXPECT_FALSE(list.Contains(b));
  EXPECT_TRUE(list.Contains(c));
  EXPECT_TRUE(list.Remove(c));
  EXPECT_TRUE(list.IsEmpty());

  // Equal floats are equal members: -0 is 0, and a not-a-number is itself.
  list.Add({-0.0f, NAN});
  // Built-in == is false for two not-a-numbers, and the two zeros differ in their bits, so neither
  // plain comparison nor comparing raw bytes would find this item.
  EXPECT_TRUE(list.Contains({0.0f, NAN}));
  EXPECT_EQ(list.IndexOf({0.0f, NAN}), 0);
}

TEST_F(ListsTest, EachOperationRaisesItsEventsInOrder) {
  ListVector2& list = NewList();
  list.Add(a);
  list.Insert(0, b);
  EXPECT_THAT(events, ElementsAre("count", "added 1", "count", "added 2"));
  events.clear();
  // The insert at 0 left b, a. Index 1 is therefore a, and removing b afterwards empties the list,
  // which adds "empty" after the removal's own events.
  list.RemoveAt(1);
  list.Remove(b);
  EXPECT_THAT(events, ElementsAre("count", "removed 1", "count", "removed 2", "empty"));
  events.clear();
  // The list is already empty here, yet Clear still announces itself, and without a count event.
  list.Clear();
  EXPECT_THAT(events, ElementsAre("cleared", "empty"));
}

TEST_F(ListsTest, RangesRaiseOnceForTheWholeRange) {
  ListVector2& list = NewList();
  list.AddRange(std::vector<Vec2>{});
  EXPECT_TRUE(events.empty());
  list.AddRange(std::vector{a, b});
  // Against a, b the range b, c, c loses b but keeps both copies of c: values are tested against
  // the list as it was before the call, not against each other.
  EXPECT_TRUE(list.TryAddRange(std::vector{b, c, c}));
  EXPECT_FALSE(list.TryAddRange(std::vector{a}));
  EXPECT_THAT(events, ElementsAre("count", "addedRange 1 2", "count", "addedRange 3 3"));
  EXPECT_EQ(list.Count(), 4);

  events.clear();
  EXPECT_FALSE(list.RemoveRange(-1, 1));
  EXPECT_FALSE(list.RemoveRange(0, 5));
  // An empty range starting at the end is valid and still raises both events, unlike the empty
  // AddRange above, which raises none. Emptying the list with the next call raises no "empty"
  // event, where Remove would.
  EXPECT_TRUE(list.RemoveRange(4, 0));
  EXPECT_TRUE(list.RemoveRange(0, 4));
  EXPECT_THAT(events, ElementsAre("count", "removedRange", "count", "removedRange 1 2 3 3"));
  EXPECT_FALSE(list.Contains(c));
}

TEST_F(ListsTest, BadIndexesFailBeforeAnyChange) {
  ListVector2& list = NewList();
  list.Add(a);
  events.clear();
  EXPECT_THROW(list.At(1), engine::ArgumentOutOfRangeError);
  EXPECT_THROW(list.Set(-1, b), engine::ArgumentOutOfRangeError);
  EXPECT_THROW(list.Insert(2, b), engine::ArgumentOutOfRangeError);
  EXPECT_THROW(list.RemoveAt(1), engine::ArgumentOutOfRangeError);
  // The journal was cleared after the Add, so an event raised before an index check failed would
  // show here. The check on b does the same for membership.
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(list.Contains(b));
}

TEST_F(ListsTest, ForEachWalksBackwardsAndIterationFailsOnAChange) {
  ListVector2& list = NewList();
  list.AddRange(std::vector{a, b, c});
  std::vector<float> seen;
  // Each callback removes the item it is given. Going from the back, removing 3 leaves 1 and 2 in
  // place, so no item is skipped; going forwards, removal would shift the unvisited ones.
  list.ForEach([&](Vec2 v) {
    seen.push_back(v.x);
    list.Remove(v);
  });
  EXPECT_THAT(seen, ElementsAre(3, 2, 1));

  list.AddRange(std::vector{a, b});
  auto addEach = [&] {
    // The first Add changes the list under the running iterator, which has to throw rather than
    // walk on through changed storage.
    for (Vec2 v : list) list.Add(v);
  };
  EXPECT_THROW(addEach(), engine::InvalidOperationError);
}

TEST_F(ListsTest, EachResetRuleEmptiesTheListAfterItsLoads) {
  struct Case {
    int resetOn;
    LoadMode mode;
    bool emptied;
  };
  // Rule 0 empties on a single load, rule 2 on an additive one, and rule 1 on neither.
  for (Case k : {Case{0, LoadMode::Single, true},
                 {0, LoadMode::Additive, false},
                 {2, LoadMode::Single, false},
                 {2, LoadMode::Additive, true},
                 {1, LoadMode::Single, false},
                 {1, LoadMode::Additive, false}}) {
    SCOPED_TRACE(k.resetOn);
    ListVector2& list = NewList(k.resetOn);
    list.Add(a);
    LoadScene(k.mode);
    EXPECT_EQ(list.IsEmpty(), k.emptied);
    // The list stays in the store for the later rows, so it is disabled before the next scene
    // load.
    list.Disable();
  }
}

TEST_F(ListsTest, OnlyLiveSceneObjectsAreShownToTools) {
  auto& nodes = Load<ListSceneNode>(R"({"type":"ListSceneNode","name":"shelves"})");
  engine::Node& one = engine::Node::Create("one");
  engine::Node& gone = engine::Node::Create("gone");
  engine::Node& two = engine::Node::Create("two");
  nodes.AddRange(std::vector<engine::Ref<engine::Node>>{&one, &gone, &two});
  // The node is destroyed while the list still refers to it. GetAllObjects leaves it out and keeps
  // the order of the others; a list of plain vectors has no objects to give.
  world.DestroyImmediate(gone);
  EXPECT_THAT(nodes.GetAllObjects(), ElementsAre(engine::Ref<engine::Object>(&one), engine::Ref<engine::Object>(&two)));
  EXPECT_TRUE(NewList().GetAllObjects().empty());

  auto& actions = Load<ListAction>(R"({"type":"ListAction","name":"todo"})");
  auto job = engine::Callback<>::Function(&one, [] {});
  actions.Add(job);
  EXPECT_TRUE(actions.Contains(job));
  // Sharing the owner node is not enough for equality: a second callback built from another empty
  // lambda is a different member.
  EXPECT_FALSE(actions.Contains(engine::Callback<>::Function(&one, [] {})));
}

}  // namespace
}  // namespace Orvane::Scriptable
