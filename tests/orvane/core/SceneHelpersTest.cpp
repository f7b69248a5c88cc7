/*
 * Checks the helpers for nodes and transforms: adding a component once, delays tied to an owner,
 * setters for chosen axes, searches and walks through a hierarchy, layers and removing children.
 * The tests share one small tree, in which two nodes called "twin" sit at different depths. This
 * makes the order of a search visible in its result. Steps that depend on the end of a frame are
 * followed by Frames.
 */
#include <gtest/gtest.h>

#include "orvane/core/AppFixture.h"
#include "orvane/core/SceneHelpers.h"
#include "orvane/core/TransformAxes.h"

namespace Orvane::testing {

class Marker final : public engine::Component {
  ENGINE_CLASS_NOFIELDS(Marker, engine::Component)
};

namespace {

class SceneHelpersTest : public AppFixture {
 protected:
  // root ─ a ─ c ─ twin
  //      └ b ─ twin
  SceneHelpersTest() {
    // The inner calls run first, so `a` becomes the root's first child and `b` its second. The
    // expected walk orders depend on that.
    Child("twin", Child("c", Child("a", root)));
    Child("twin", Child("b", root));
  }
  engine::Node& Child(std::string name, engine::Node& parent) {
    return engine::Node::Create(std::move(name), &parent.GetTransform());
  }
  // Runs one of the two walks with the same visitor and returns the names in the order they were
  // visited.
  std::vector<std::string> Visit(bool inverse, int depthLimit) {
    std::vector<std::string> names;
    auto note = [&](engine::Transform& t) { names.push_back(t.GetNode().Name()); };
    inverse ? C::InverseTraverseHierarchy(root.GetTransform(), note, depthLimit)
            : C::TraverseHierarchy(root.GetTransform(), note, depthLimit);
    return names;
  }
  // Initialised before the constructor body runs, which hangs the tree under it.
  engine::Node& root = engine::Node::Create("root");
};

TEST_F(SceneHelpersTest, GetOrAddComponentAddsOnlyWhenMissing) {
  Marker& added = C::GetOrAddComponent<Marker>(root);
  EXPECT_EQ(&C::GetOrAddComponent<Marker>(root.GetTransform()), &added);
  std::vector<Marker*> all;
  root.GetComponents(all);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(SceneHelpersTest, AnOwnedDelayNeverCompletesOnceItsTargetIsGone) {
  engine::Node& owner = engine::Node::Create("owner");
  bool completed = false;
  // The delay belongs to the owner's transform. The owner is destroyed before a frame runs, and
  // the three frames that follow would otherwise let the 0.15 seconds pass.
  C::Delay(owner.GetTransform(), 0.15f, [&] { completed = true; });
  C::Destroy(owner);
  Frames(3);
  EXPECT_FALSE(completed);
}

TEST_F(SceneHelpersTest, AxisSettersKeepTheOtherComponents) {
  engine::Transform& t = root.GetTransform();
  t.SetLocalScale({1, 3, 1});
  C::SetScaleXZ(t, 2);
  EXPECT_EQ(t.LocalScale(), engine::Vec3(2, 3, 2));
  t.SetLocalScale({1, 3, 1});
  // Adds 1 to each axis: (1, 3, 1) becomes (2, 4, 2), where multiplying by 1 would change nothing.
  C::SetRelativeScale(t, 1);
  EXPECT_EQ(t.LocalScale(), engine::Vec3(2, 4, 2)) << "relative scale adds";

  engine::Transform& target = engine::Node::Create("target").GetTransform();
  target.SetPosition({7, 8, 9});
  t.SetPosition({1, 2, 3});
  EXPECT_EQ(C::GetPositionXZ(t), engine::Vec2(1, 3));
  // Takes x and z from the target and keeps y: (1, 2, 3) becomes (7, 2, 9).
  C::SetPositionXZ(t, target);
  EXPECT_EQ(t.Position(), engine::Vec3(7, 2, 9));
  // Adds the target's x and y: 7 + 7 = 14 and 2 + 8 = 10, with z left at 9.
  C::SetRelativeLocalPositionXY(t, target);
  EXPECT_EQ(t.LocalPosition(), engine::Vec3(14, 10, 9));
  C::SetRelativeLocalPositionZ(t, -9);
  C::SetLocalPositionYZ(t, engine::Vec2(5, 6));
  EXPECT_EQ(t.LocalPosition(), engine::Vec3(14, 5, 6));

  // Y is set to 90 degrees, then 10 is added to x and 5 to y. The pair read below holds y first,
  // hence 95 in yz.x.
  C::SetLocalRotationY(t, 90);
  C::SetRelativeLocalRotationXY(t, 10, 5);
  engine::Vec2 yz;
  C::GetLocalRotationYZ(t, yz);
  EXPECT_NEAR(yz.x, 95, 1e-3f);
  EXPECT_NEAR(C::GetLocalRotationXZ(t).x, 10, 1e-3f);
}

TEST_F(SceneHelpersTest, BreadthFirstFindsTheShallowestAndDepthFirstTheFirstInPreOrder) {
  engine::Transform& r = root.GetTransform();
  EXPECT_EQ(C::FindDeepChildBreadthFirst(r, "root"), &r);
  EXPECT_EQ(C::FindDeepChildDepthFirst(r, "root"), nullptr) << "never the root itself";
  // The twin under `b` lies two levels down and the one under `c` three, so breadth first meets
  // b's. Depth first finishes the branch of `a` before it looks at `b`, so it meets c's.
  EXPECT_EQ(C::FindDeepChildBreadthFirst(r, "twin")->Parent()->GetNode().Name(), "b");
  EXPECT_EQ(C::FindDeepChildDepthFirst(r, "twin")->Parent()->GetNode().Name(), "c");
  EXPECT_EQ(C::FindDeepChildBreadthFirst(r, "nobody"), nullptr);
  EXPECT_EQ(C::FindDeepChildDepthFirst(r, "nobody"), nullptr);
}

TEST_F(SceneHelpersTest, WalksStopAtTheirDepthLimit) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Visit(false, 0), V{"root"});
  EXPECT_EQ(Visit(false, 1), (V{"root", "a", "b"}));
  // A negative limit means no limit; 0 visits the root alone.
  EXPECT_EQ(Visit(false, -1), (V{"root", "a", "c", "twin", "b", "twin"}));
  // The inverse walk visits children before their parent but keeps siblings in order, and the
  // limit counts levels in the same way.
  EXPECT_EQ(Visit(true, 1), (V{"a", "b", "root"}));
  EXPECT_EQ(Visit(true, 0), V{"root"});
  auto isC = [](engine::Transform& t) { return t.GetNode().Name() == "c"; };
  // `c` lies two levels below the root, so a limit of 1 misses it and the default limit finds it.
  EXPECT_EQ(C::SearchHierarchy(root.GetTransform(), isC, 1), nullptr);
  EXPECT_EQ(C::SearchHierarchy(root.GetTransform(), isC)->GetNode().Name(), "c");
}

TEST_F(SceneHelpersTest, LayersChangeForTheWholeSubtree) {
  C::ChangeLayersRecursively(root.GetTransform(), "Water");
  // `c` is a grandchild of the root, which shows that the change goes beyond the direct children.
  EXPECT_EQ(C::FindDeepChildDepthFirst(root.GetTransform(), "c")->GetNode().Layer(), 4);
  C::ChangeLayersRecursively(root.GetTransform(), "no such layer");
  EXPECT_EQ(root.Layer(), -1) << "the lookup's answer is written as it comes";
  C::ChangeLayersRecursively(root.GetTransform(), 5);
  EXPECT_EQ(C::FindDeepChildDepthFirst(root.GetTransform(), "twin")->GetNode().Layer(), 5);
}

TEST_F(SceneHelpersTest, RemovingChildrenWaitsForTheFrameEndUnlessForced) {
  C::RemoveAllChildren(root);
  // Without the force flag the children are only marked for removal and still count until the
  // frame ends; the forced call below empties the node at once.
  EXPECT_EQ(root.ChildCount(), 2);
  Frames(1);
  EXPECT_EQ(root.ChildCount(), 0);
  Child("x", root);
  C::RemoveAllChildren(root.GetTransform(), true);
  EXPECT_EQ(root.ChildCount(), 0);
}

}  // namespace
}  // namespace Orvane::testing
