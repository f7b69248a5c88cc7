/*
 * Exercises the object pools for scene nodes and for assets, from filling and requesting to
 * returning and clearing. A test requests copies of a template, and the counters in Crate and
 * Recipe show which copies were notified. Pools are looked up through static calls by template or
 * by instance, so a test can ask whether one exists, is persistent or has been cleared. Two
 * components that send their own node back, one by time and one by particle lifetime, are driven
 * by stepping frames.
 */
#include <gtest/gtest.h>

#include "orvane/core/AppFixture.h"
#include "orvane/core/PoolComponents.h"
#include "orvane/core/PoolHelper.h"

namespace Orvane::testing {

// Counts the notifications it gets.
class Crate final : public engine::Component, public IPoolable {
 public:
  int requests = 0;
  int returns = 0;
  void OnRequest() override { ++requests; }
  void OnReturn() override { ++returns; }
  ENGINE_CLASS_NOFIELDS(Crate, engine::Component)
};

// Never added to the template, so a request for this type has nothing to find.
class Other final : public engine::Component {
  ENGINE_CLASS_NOFIELDS(Other, engine::Component)
};

class Recipe final : public engine::Asset, public IPoolable {
 public:
  // Named in the class macro below, and a copy must arrive with the original's value. The request
  // counter is left out of the macro.
  int amount = 0;
  int requests = 0;
  void OnRequest() override { ++requests; }
  void OnReturn() override {}
  ENGINE_CLASS(Recipe, engine::Asset, (amount), (), ())
};

namespace {

class PoolTest : public AppFixture {
 protected:
  // The child "lid" carries a Crate too, to show that notifications reach nested nodes. Scale 2
  // and the 90 degree turn differ from the defaults, so a reset to the template can be told from a
  // reset to identity.
  PoolTest() {
    crate.AddComponent<Crate>();
    crate.GetTransform().SetLocalScale({2, 2, 2});
    crate.GetTransform().SetRotation(engine::EulerToQuat({0, 90, 0}));
    engine::Node::Create("lid", &crate.GetTransform()).AddComponent<Crate>();
  }
  // The copies in the scene, resting or out.
  int Copies() const {
    int count = 0;
    // Adds one for each root with the template's name. A copy that hangs under another node is not
    // a root and is not counted.
    for (const engine::Node* root : world.ActiveScene().Roots()) count += root->Name() == "Crate";
    return count;
  }
  engine::Node& crate = world.CreateTemplate("Crate");
};

TEST_F(PoolTest, APopulatedPoolMakesANewCopyOnlyWhenItRunsDry) {
  PoolHelper::Populate(crate, 5);
  EXPECT_EQ(Copies(), 5);
  for (int i = 0; i < 5; ++i) PoolHelper::Request(crate);
  EXPECT_EQ(Copies(), 5);
  // The five resting copies are all out by now, so this request has to build one.
  engine::Node& sixth = PoolHelper::Request(crate);
  EXPECT_EQ(Copies(), 6);
  EXPECT_TRUE(sixth.ActiveSelf());
  EXPECT_NE(sixth.GetComponent<Poolable>(), nullptr);
  EXPECT_FALSE(Pool::GetPoolByPrefab(crate, false)->IsPersistent());
}

TEST_F(PoolTest, ATemplateWithoutAMarkerIsCopiedOnceIntoAnInactivePersistentPrototype) {
  // The persistent scene may already hold roots of its own, so the test compares with the earlier
  // count and takes the last root as the new prototype.
  std::vector<engine::Node*> before;
  for (engine::Node* root : world.PersistentScene().Roots()) before.push_back(root);
  PoolHelper::Request(crate);
  const auto& roots = world.PersistentScene().Roots();
  ASSERT_EQ(roots.size(), before.size() + 1);
  engine::Node& prototype = *roots.back();
  EXPECT_FALSE(prototype.ActiveSelf());
  EXPECT_NE(prototype.GetComponent<Poolable>(), nullptr);
  EXPECT_EQ(prototype.GetComponent<Crate>()->requests, 0);
  EXPECT_EQ(prototype.GetTransform().LocalScale(), engine::Vec3(2)) << "a copy of the template as it is";
}

TEST_F(PoolTest, ACopyIsToldOnRequestAndReturnAndComesBackResetToTheTemplate) {
  engine::Node& shelf = engine::Node::Create("shelf");
  shelf.GetTransform().SetPosition({10, 0, 0});
  const engine::Quat turned = engine::EulerToQuat({0, 0, 45});
  // The shelf stands at x = 10, yet the copy must end at (1, 2, 3) in the world: the position
  // passed in is not relative to the parent.
  engine::Node& copy = PoolHelper::Request(crate, {1, 2, 3}, turned, shelf.GetTransform());
  EXPECT_EQ(copy.Parent(), &shelf);
  EXPECT_LT(glm::distance(copy.GetTransform().Position(), engine::Vec3(1, 2, 3)), 1e-5f);
  EXPECT_LT(engine::QuatAngle(copy.GetTransform().Rotation(), turned), 1e-3f);
  Crate& lid = *copy.Child(0).GetComponent<Crate>();
  EXPECT_EQ(lid.requests, 1);

  // Changed while the copy is out; returning it must bring back the template's scale of 2, its
  // rotation and a place without a parent.
  copy.GetTransform().SetLocalScale({5, 5, 5});
  PoolHelper::Return(copy);
  EXPECT_FALSE(copy.ActiveSelf());
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(copy.GetTransform().LocalScale(), engine::Vec3(2, 2, 2));
  EXPECT_LT(engine::QuatAngle(copy.GetTransform().Rotation(), engine::EulerToQuat({0, 90, 0})), 1e-3f);
  EXPECT_EQ(lid.returns, 1) << "the inactive child is told too";
}

TEST_F(PoolTest, ACopyReturnedTwiceRestsOnce) {
  engine::Node& copy = PoolHelper::Request(crate);
  PoolHelper::Return(copy);
  PoolHelper::Return(copy);
  EXPECT_EQ(copy.GetComponent<Crate>()->returns, 1);
  // One resting entry serves the first request, so the second has to get a different node. Had the
  // second return been stored too, both callers would hold the same copy.
  engine::Node& first = PoolHelper::Request(crate);
  engine::Node& second = PoolHelper::Request(crate);
  EXPECT_EQ(&first, &copy);
  EXPECT_NE(&second, &copy) << "never handed out twice";
}

TEST_F(PoolTest, ClearingForgetsTheRestingCopiesAndACopyStillOutIsDestroyedOnReturn) {
  PoolHelper::Populate(crate, 2);
  // One of the two copies is out and one rests when the pool is cleared. The Ref lets the test see
  // the outstanding copy disappear.
  engine::Ref<engine::Node> out = &PoolHelper::Request(crate);
  PoolHelper::Clear(crate);
  EXPECT_EQ(Pool::GetPoolByPrefab(crate, false), nullptr);
  PoolHelper::Return(*out);
  // A node's destruction takes effect as the frame passes, so the Ref is checked only afterwards.
  Frames(1);
  EXPECT_FALSE(out);
  EXPECT_EQ(Pool::GetPoolByInstance(PoolHelper::Request(crate))->IsCleared(), false) << "a new pool";
}

TEST_F(PoolTest, PoolWideOperationsSpareAPersistentPool) {
  engine::Node& kept = world.CreateTemplate("Kept");
  // The last argument makes this pool persistent; the pool for `crate`, created by a plain
  // request, is not.
  PoolHelper::Populate(kept, 1, true);
  engine::Node& keptCopy = PoolHelper::Request(kept);
  engine::Node& plainCopy = PoolHelper::Request(crate);
  PoolHelper::ReturnAllPool();
  EXPECT_TRUE(keptCopy.ActiveSelf());
  EXPECT_FALSE(plainCopy.ActiveSelf());
  PoolHelper::ClearAllPool();
  EXPECT_NE(Pool::GetPoolByPrefab(kept, false), nullptr);
  EXPECT_EQ(Pool::GetPoolByPrefab(crate, false), nullptr);
}

TEST_F(PoolTest, StrangersAreDestroyedAndAMissingComponentIsNull) {
  engine::Ref<engine::Node> stranger = &engine::Node::Create("stranger");
  PoolHelper::Return(*stranger);
  Frames(1);
  EXPECT_FALSE(stranger);

  EXPECT_EQ(PoolHelper::Request<Other>(crate), nullptr);
  EXPECT_NE(PoolHelper::Request<Crate>(crate), nullptr);
}

TEST_F(PoolTest, AnInstallerFillsPoolsAndATimedCopyReturnsItself) {
  crate.AddComponent<ReturnPoolByTime>([](ReturnPoolByTime& r) { r.time = 0.25f; });
  // The pool list is filled in the setup callback, and the copies are there with no frame in
  // between.
  engine::Node::Create("installer").AddComponent<PoolInstaller>([&](PoolInstaller& installer) {
    installer.pools = {{&crate, false, 3}};
  });
  EXPECT_EQ(Copies(), 3);
  engine::Node& copy = PoolHelper::Request(crate);
  EXPECT_EQ(Copies(), 3);
  // Two frames leave part of the 0.25 seconds and the third uses it up.
  Frames(2);
  EXPECT_TRUE(copy.ActiveSelf());
  Frames(1);
  EXPECT_FALSE(copy.ActiveSelf()) << "returned by its own timer";
}

TEST_F(PoolTest, AParticleCopyPlaysAndReturnsOnceItsParticlesHaveLived) {
  engine::Node& sparks = world.CreateTemplate("Sparks");
  sparks.AddComponent<engine::ParticleSystem>().SetLifetime(0.25f);
  sparks.AddComponent<ParticleReturnPool>();
  PoolHelper::Populate(sparks, 1);
  engine::Node& copy = PoolHelper::Request(sparks);
  EXPECT_TRUE(copy.GetComponent<engine::ParticleSystem>()->IsPlaying());
  Frames(2);
  EXPECT_TRUE(copy.ActiveSelf());
  Frames(1);
  EXPECT_FALSE(copy.ActiveSelf());
  // Only one copy was populated: this request takes it, and the next finds the pool dry and has to
  // copy the prototype.
  PoolHelper::Request(sparks);
  EXPECT_NO_THROW(PoolHelper::Request(sparks)) << "the prototype never played, so it never returned itself";
}

TEST_F(PoolTest, AScriptablePoolTellsOnlyCopiesThatRestedAndClearsOnlyItsOwnEntry) {
  auto& soup = engine::assets::Store().Create<Recipe>("soup");
  auto& stew = engine::assets::Store().Create<Recipe>("stew");
  soup.amount = 3;
  Recipe& first = PoolHelper::Request(soup);
  EXPECT_NE(&first, &soup);
  EXPECT_EQ(first.amount, 3);
  EXPECT_EQ(first.requests, 0) << "a new copy is handed out untold";
  PoolHelper::Return(first);
  PoolHelper::Return(first);
  // `first` was returned twice but rests once. It is reused here and told, so its counter goes
  // from 0 to 1, and the request after it must build another copy.
  Recipe& again = PoolHelper::Request(soup);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.requests, 1);
  EXPECT_NE(&PoolHelper::Request(soup), &first) << "it rested once";

  PoolHelper::Populate(stew, 1);
  // Both pools hold the same asset type, so clearing must pick the entry by its original and leave
  // the one for `stew` alone.
  PoolHelper::Clear(soup);
  EXPECT_EQ(ScriptablePool<Recipe>::GetPoolByOriginal(soup, false), nullptr);
  EXPECT_NE(ScriptablePool<Recipe>::GetPoolByOriginal(stew, false), nullptr);
  engine::Ref<Recipe> copy = &again;
  // No frame is stepped here: unlike a pooled node, an asset copy must be gone as soon as the call
  // returns.
  PoolHelper::Return(again);
  EXPECT_FALSE(copy) << "a copy of a cleared pool is destroyed";
}

}  // namespace
}  // namespace Orvane::testing
