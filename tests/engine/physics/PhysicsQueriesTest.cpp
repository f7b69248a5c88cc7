/*
 * Places a few boxes and meshes and asks the physics world about them with rays, sphere casts,
 * overlaps and penetration tests. Most tests run no frame between building the scene and asking,
 * so queries must work on colliders the simulation has not stepped yet. Expected numbers follow
 * from the shapes' faces, not their centres.
 */
#include <array>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// A layer number, not a mask; filters take 1 << kShelf.
constexpr int kShelf = 8;
constexpr int kWall = 9;

class PhysicsQueriesTest : public PhysicsFixture {};

TEST_F(PhysicsQueriesTest, RayWithAMaskHitsOnlyItsLayersNearestFirst) {
  BoxCollider& near = Box("near", {0, 0, 2}, Vec3(1), kShelf);
  Box("wall", {0, 0, 4}, Vec3(1), kWall);
  BoxCollider& far = Box("far", {0, 0, 6}, Vec3(1), kShelf);
  std::array<RaycastHit, 16> hits;
  Ray ray({0, 0, 0}, axis::forward);

  // The wall stands between the two shelf boxes but is not in the mask, so it neither shows up nor
  // blocks the ray. The near box is centred at 2 with a half size of 0.5, hence the hit at 1.5.
  int count = physics.RaycastAll(ray, hits, 10, QueryFilter::Layers(1 << kShelf));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(hits[0].collider.Get(), &near);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].point.z, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hits[1].collider.Get(), &far);
  EXPECT_EQ(hits[1].transform.Get(), &far.GetTransform());

  EXPECT_EQ(physics.RaycastAll(ray, hits, 10, QueryFilter::Layers(1 << kWall)), 1);
  EXPECT_EQ(physics.RaycastAll(ray, hits, 10), 3) << "the default layers see everything but Ignore Raycast";
  // The far box's face is at 5.5, beyond a ray of length 3.
  EXPECT_EQ(physics.RaycastAll(ray, hits, 3, QueryFilter::Layers(1 << kShelf)), 1) << "the length limits the ray";
  // Three boxes lie on the ray, but the count is what was written into the buffer, not what was
  // found.
  EXPECT_EQ(physics.RaycastAll(ray, std::span(hits).first(1), 10), 1) << "a short buffer keeps the nearest";
  EXPECT_EQ(hits[0].collider.Get(), &near);
}

TEST_F(PhysicsQueriesTest, TriggersAndTheIgnoreRaycastLayerFollowTheFilter) {
  BoxCollider& trigger = Box("trigger", {0, 0, 2}, Vec3(1));
  trigger.SetTrigger(true);
  BoxCollider& hidden = Box("hidden", {0, 0, 4}, Vec3(1), 2);
  BoxCollider& solid = Box("solid", {0, 0, 6}, Vec3(1));
  Ray ray({0, 0, 0}, axis::forward);

  EXPECT_EQ(physics.Raycast(ray)->collider.Get(), &trigger);
  // A mask of all layers includes the one that default queries skip, so with the trigger ignored
  // the hidden box comes next.
  EXPECT_EQ(physics.Raycast(ray, 10, QueryFilter::Layers(layers::kAll, QueryTriggers::Ignore))->collider.Get(),
            &hidden);
  physics.SetQueriesHitTriggers(false);
  auto hit = physics.Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &solid) << "the hidden layer is skipped, the trigger is ignored";
  // A filter that asks for triggers outright wins over the world's setting, which was switched off
  // above.
  EXPECT_EQ(
      physics.Raycast(ray, 10, QueryFilter::Layers(kDefaultRaycastLayers, QueryTriggers::Collide))->collider.Get(),
      &trigger);
}

TEST_F(PhysicsQueriesTest, ARayMissesTheColliderItStartsIn) {
  Box("around", {0, 0, 0}, Vec3(2));
  BoxCollider& ahead = Box("ahead", {0, 0, 5}, Vec3(1));
  // The ray begins in the middle of the first box and leaves through its face at z = 1, and that
  // must not count as a hit.
  auto hit = physics.Raycast(Ray({0, 0, 0}, axis::forward));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &ahead);
}

TEST_F(PhysicsQueriesTest, OverlapsTestTheShapesNotTheirBounds) {
  Box("box", {0, 0, 0}, Vec3(2));  // corner at (1, 1, 1)
  std::array<Ref<Collider>, 16> found;
  // A sphere off the corner: its bounds overlap the box's, the sphere does not.
  EXPECT_EQ(physics.OverlapSphere({1.5f, 1.5f, 1.5f}, 0.8f, found), 0);
  // At 1.5 the centre is 0.5 * sqrt(3) = 0.87 from the corner, more than the radius of 0.8; at 1.3
  // it is 0.52, so the sphere reaches in.
  EXPECT_EQ(physics.OverlapSphere({1.3f, 1.3f, 1.3f}, 0.8f, found), 1);
  // A box turned 45 degrees beside the face: its bounds reach in, its corner stops short.
  Quat turned = AngleAxis(45, axis::up);
  // The size is given as half extents, so the turned box reaches 0.71 along x. From 2.3 that ends
  // at 1.59, short of the face at 1; from 1.6 it ends at 0.89, inside.
  EXPECT_FALSE(physics.CheckBox({2.3f, 0, 0}, Vec3(0.5f), turned));
  EXPECT_TRUE(physics.CheckBox({1.6f, 0, 0}, Vec3(0.5f), turned));
  // The box is there, but on layer 0, so the mask alone makes this empty.
  EXPECT_EQ(physics.OverlapBox({0, 0, 0}, Vec3(0.1f), Quat(1, 0, 0, 0), found, QueryFilter::Layers(1 << kWall)), 0);
}

TEST_F(PhysicsQueriesTest, SphereCastsStopWhereTheSphereTouches) {
  BoxCollider& floor = Floor();
  floor.GetTransform().SetPosition({3, -0.5f, 2});  // moved after creation: the query sees the new place
  std::array<RaycastHit, 4> hits;
  int count = physics.SphereCastAll(Ray({3, 2, 2}, -axis::up), 0.5f, hits, 10);
  ASSERT_EQ(count, 1);
  // The distance is how far the sphere's centre travels: from y = 2 down to 0.5, where a radius of
  // 0.5 touches the floor. The point is the place of contact, not the centre.
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hits[0].point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hits[0].point.x, 3.0f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsQueriesTest, MeshCollidersAreHitWhereTheirTransformPutsThem) {
  Node& node = Node::Create("ramp");
  node.GetTransform().SetPosition({10, 1, 0});
  auto& mesh = node.AddComponent<MeshCollider>();
  mesh.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
  auto down = physics.Raycast(Ray({10.5f, 5, 0.5f}, -axis::up));
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->point.y, 1.0f, 1e-4f);
  // The ray meets the quad on the diagonal its two triangles share, so either index is right and
  // just a valid one is asked for.
  EXPECT_GE(down->triangleIndex, 0);
  auto sphere = physics.SphereCast(Ray({10.5f, 5, 0.5f}, -axis::up), 0.25f, 10);
  ASSERT_TRUE(sphere);
  // Four units down to the surface at y = 1, less the radius of 0.25.
  EXPECT_NEAR(sphere->distance, 3.75f, 1e-3f);
  EXPECT_NEAR(sphere->point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(sphere->point.x, 10.5f, 1e-3f);
  // Index 1 points past the single vertex, so the mesh must be refused.
  EXPECT_THROW(mesh.SetMesh({{0, 0, 0}}, {0, 0, 1}), ArgumentError);
}

TEST_F(PhysicsQueriesTest, PenetrationPointsTheWayOut) {
  BoxCollider& a = Box("a", {0, 0, 0}, Vec3(1));
  BoxCollider& b = Box("b", {5, 0, 0}, Vec3(1));
  // The poses passed in count, not the colliders' own: b stands at x = 5 but is tested at the
  // origin. Unit boxes 0.8 apart overlap by 0.2, and the direction is the way a has to move.
  auto push = physics.ComputePenetration(a, {0.8f, 0, 0}, Quat(1, 0, 0, 0), b, {0, 0, 0}, Quat(1, 0, 0, 0));
  ASSERT_TRUE(push);
  EXPECT_NEAR(push->direction.x, 1.0f, 1e-3f);
  EXPECT_NEAR(push->distance, 0.2f, 1e-2f);
  EXPECT_FALSE(physics.ComputePenetration(a, {1.2f, 0, 0}, Quat(1, 0, 0, 0), b, {0, 0, 0}, Quat(1, 0, 0, 0)));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A body of several boxes is one compound; a box placed over it finds it, and an empty spot finds nothing.
TEST_F(PhysicsFixture, AnOverlapFindsABodyOfSeveralColliders) {
  Node& shelf = Node::Create("shelf");
  for (float x : {-0.5f, 0.5f})
    shelf.AddComponent<BoxCollider>([x](BoxCollider& c) {
      c.SetCenter({x, 0.5f, 0});
      c.SetSize({0.1f, 1, 0.4f});
    });
  // Either box would do here, as it only leads to the node; the body then takes in both colliders.
  Body(*shelf.GetComponent<BoxCollider>(), true);
  RunFrames(1);
  std::array<Ref<Collider>, 16> found;
  // The query spans x from 0.3 to 0.7 and so meets just the box at 0.5. How many entries a
  // compound yields is left open.
  EXPECT_GT(physics.OverlapBox({0.5f, 0.5f, 0}, Vec3(0.2f), QuatIdentity(), found), 0);
  EXPECT_EQ(physics.OverlapBox({3, 0.5f, 0}, Vec3(0.2f), QuatIdentity(), found), 0);
}

}  // namespace
}  // namespace engine::testing
