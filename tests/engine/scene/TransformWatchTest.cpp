/*
 * Exercises a watch that collects changed transforms until somebody takes them. The fixture builds
 * a parent with one child and an unrelated node, and its Take drains a watch into a fresh vector,
 * so each expectation sees only what changed since the previous take. Later tests cover several
 * watches on one world and the release of their slots.
 */
#include <gtest/gtest.h>

#include "engine/scene/TransformWatch.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class TransformWatchTest : public ::testing::Test {
 protected:
  std::vector<Transform*> Take(TransformWatch& watch) {
    std::vector<Transform*> changed;
    watch.Take(changed);
    return changed;
  }

  // Members are initialised in this order: the world first, then the parent, whose transform the
  // child needs.
  World world;
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("child", &parent.GetTransform());
  Node& other = Node::Create("other");
};

TEST_F(TransformWatchTest, ReportsEachWatchedChangeOnceIncludingAParentsMove) {
  TransformWatch watch(world);
  Transform& t = child.GetTransform();
  watch.Watch(t);
  EXPECT_EQ(Take(watch), std::vector<Transform*>{&t});  // new to the watch
  EXPECT_TRUE(Take(watch).empty());

  other.GetTransform().SetPosition({1, 0, 0});  // not watched
  EXPECT_TRUE(Take(watch).empty());

  t.SetLocalPosition({0, 1, 0});
  t.SetLocalRotation(EulerToQuat({0, 90, 0}));
  EXPECT_EQ(Take(watch), std::vector<Transform*>{&t});

  // The parent is not watched, its child is; the child's matrix was read in between.
  parent.GetTransform().SetPosition({0, 0, 2});
  EXPECT_EQ(Take(watch), std::vector<Transform*>{&t});
  // The stamp must change although the child's own local values stay as they are.
  uint32_t stamp = t.ChangeStamp();
  parent.GetTransform().SetPosition({0, 0, 3});
  EXPECT_EQ(Take(watch), std::vector<Transform*>{&t});
  EXPECT_NE(t.ChangeStamp(), stamp);
  EXPECT_FLOAT_EQ(t.Position().z, 3);
}

TEST_F(TransformWatchTest, TwoWatchesSeeTheSameChangesWhicheverTakesFirst) {
  TransformWatch first(world), second(world);
  Transform& t = child.GetTransform();
  first.Watch(t);
  second.Watch(t);
  // A newly watched transform is reported once; these takes clear that report before the loop
  // counts changes.
  Take(first);
  Take(second);
  for (int round = 0; round < 2; ++round) {
    t.SetLocalPosition({static_cast<float>(round), 0, 0});
    EXPECT_EQ(Take(first).size(), 1u) << round;
    t.SetLocalPosition({static_cast<float>(round), 1, 0});  // only the second has yet to take
    EXPECT_EQ(Take(first).size(), 1u) << round;
    EXPECT_EQ(Take(second), std::vector<Transform*>{&t}) << round;
    EXPECT_TRUE(Take(second).empty()) << round;
  }
}

TEST_F(TransformWatchTest, LeavesOutDestroyedTransformsAndFreesItsSlot) {
  {
    TransformWatch watch(world);
    watch.Watch(child.GetTransform());
    watch.Watch(other.GetTransform());
    world.DestroyImmediate(child);
    // The child was destroyed before the first take, so only the other new transform is reported.
    EXPECT_EQ(Take(watch), std::vector<Transform*>{&other.GetTransform()});
    parent.GetTransform().SetPosition({0, 2, 0});
    watch.Watch(parent.GetTransform());  // still held when the watch goes
  }
  {
    TransformWatch reused(world);
    reused.Watch(parent.GetTransform());
    EXPECT_EQ(Take(reused), std::vector<Transform*>{&parent.GetTransform()});
  }
  // A transform keeps the bit of a watch that is gone; its changes reach nothing.
  other.GetTransform().SetPosition({1, 1, 1});
  std::vector<std::unique_ptr<TransformWatch>> watches;
  // Reaching kMaxWatches works only if both watches above gave their slots back. The move just
  // before happened ahead of these watches, so the first one starts empty.
  for (int i = 0; i < TransformWatch::kMaxWatches; ++i) watches.push_back(std::make_unique<TransformWatch>(world));
  EXPECT_TRUE(Take(*watches.front()).empty());
  EXPECT_THROW(TransformWatch{world}, InvalidOperationError);
}

}  // namespace
}  // namespace engine
