/*
 * Casts a ray along the segment from `before` to `now` against a wall in a physics world.
 * Calculate turns the two points and an extra length into a direction and distance, and must run
 * again after `now` changes, before Raycast uses them. The last hit stays in the object between
 * casts, which the second test relies on.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.h"
#include "game/tools/Vector3Raycast.h"

namespace game {
namespace {
using engine::Vec3;

class Vector3RaycastTest : public engine::testing::PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // Centred at z = 5 and 0.2 deep, so its near face lies at 4.9.
    Box("wall", {0, 0, 5}, {4, 4, 0.2f});
    RunFrames(1);
    cast.before = {0, 0, 0};
  }
  Vector3Raycast cast;
};

TEST_F(Vector3RaycastTest, ASegmentThroughAWallHitsItAndOneShortOfItMakesUpAHitAtItsEnd) {
  cast.now = {0, 0, 6};
  cast.Calculate(0);
  EXPECT_NEAR(cast.distance, 6, 1e-5f);
  ASSERT_TRUE(cast.Raycast(engine::kDefaultRaycastLayers));
  EXPECT_NEAR(cast.hit.point.z, 4.9f, 1e-3f);
  EXPECT_TRUE(cast.hit.collider);

  cast.now = {0, 0, 2};
  // The extra 0.5 makes the length 2 + 0.5 = 2.5, still short of the wall at 4.9.
  cast.Calculate(0.5f);
  EXPECT_FALSE(cast.Raycast(engine::kDefaultRaycastLayers));
  EXPECT_FALSE(cast.hited);
  EXPECT_FALSE(cast.hit.collider) << "a made-up hit has no collider";
  EXPECT_NEAR(cast.hit.distance, 2.5f, 1e-5f);
  EXPECT_EQ(cast.hit.normal, Vec3(0, 0, -1)) << "facing back along the ray";
  EXPECT_NEAR(cast.hit.point.z, 4.5f, 1e-5f) << "the end point plus the length along the direction";

  // The argument is added to the stored distance and does not replace it: a ray of length 3 alone
  // would still stop before the wall.
  EXPECT_TRUE(cast.Raycast(3.0f, engine::kDefaultRaycastLayers)) << "lengthened, the segment reaches the wall";
}

TEST_F(Vector3RaycastTest, ALengthOfZeroCastsNothingAndTheTwoLayerFormKeepsTheLastHitOnAMiss) {
  cast.now = {0, 0, 6};
  cast.Calculate(0);
  ASSERT_TRUE(cast.Raycast(engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore));
  Vec3 kept = cast.hit.point;
  // Reset brings the distance to 0 but leaves the hit alone, and a cast of length 0 does not write
  // a made-up hit over it.
  cast.Reset();
  EXPECT_FALSE(cast.Raycast(engine::kDefaultRaycastLayers)) << "distance 0 casts nothing";
  EXPECT_EQ(cast.hit.point, kept) << "a reset keeps the hit";

  cast.now = {0, 0, 1};
  cast.Calculate(0);
  // A miss here leaves the earlier hit, while the form without the trigger argument replaces it
  // with a made-up one.
  EXPECT_FALSE(cast.Raycast(engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore));
  EXPECT_EQ(cast.hit.point, kept);
  // 1 - 2 gives -1.
  EXPECT_FALSE(cast.Raycast(-2.0f, engine::kDefaultRaycastLayers)) << "shortened below zero, nothing is cast";
}

}  // namespace
}  // namespace game
