/*
 * Answers ray, sweep, overlap and penetration questions against the Bullet world held by the
 * scene. Queries bring that world up to date with Sync first, so nodes moved since the last step
 * are seen where they are now. A filter and a callback then decide what is kept. Raycast, Cast and
 * Check are the array forms with room for one result, and query shapes live on the stack just for
 * the length of the call.
 */
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"

namespace engine {
namespace {

// A query of infinite length reaches this far (the playable space is far smaller).
constexpr float kMaxQueryDistance = 1e4f;
// Bullet's convex tests round a box by its margin, so a small one keeps the corners of a query box
// nearly sharp.
constexpr float kQueryBoxMargin = 0.001f;

// Infinity becomes 10000 and -3 becomes 0, which the callers answer with no hits.
float Reach(float maxDistance) { return std::clamp(maxDistance, 0.0f, kMaxQueryDistance); }

// Builds the Bullet shape of a query on the stack and hands it, with its pose, to `use`.
template <class F>
auto WithShape(const PhysicsShape& shape, F&& use) {
  switch (shape.kind) {
    case PhysicsShape::Kind::Box: {
      btBoxShape box(ToBt(shape.halfExtents));
      box.setMargin(kQueryBoxMargin);
      // The shape dies when this returns, so `use` must finish with it and keep no pointer to it.
      return use(box, ToBt(shape.center, shape.rotation));
    }
    case PhysicsShape::Kind::Capsule: {
      // Bullet takes the distance between the end spheres' centres, not the overall height:
      // halfHeight 0.5 and radius 0.3 pass 1.0 and give a capsule 1.6 tall.
      btCapsuleShape capsule(shape.radius, 2 * shape.halfHeight);
      return use(capsule, ToBt(shape.center, shape.rotation));
    }
    case PhysicsShape::Kind::Sphere:
      break;
  }
  btSphereShape sphere(shape.radius);
  return use(sphere, ToBt(shape.center, Quat(1, 0, 0, 0)));
}

}  // namespace

// Sets no kind and so relies on the default one; WithShape ignores the rotation of a sphere.
PhysicsShape PhysicsShape::Sphere(Vec3 center, float radius) {
  PhysicsShape shape;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

PhysicsShape PhysicsShape::Box(Vec3 center, Vec3 halfExtents, const Quat& rotation) {
  PhysicsShape shape;
  shape.kind = Kind::Box;
  shape.center = center;
  shape.halfExtents = halfExtents;
  shape.rotation = rotation;
  return shape;
}

// The points are the centres of the round ends: (0,0,0) and (0,2,0) with radius 0.5 give centre
// (0,1,0), halfHeight 1 and an overall height of 3.
PhysicsShape PhysicsShape::Capsule(Vec3 point1, Vec3 point2, float radius) {
  Vec3 along = point2 - point1;
  float length = glm::length(along);
  PhysicsShape shape;
  shape.kind = Kind::Capsule;
  shape.center = (point1 + point2) * 0.5f;
  // Points that coincide have no direction and would divide by zero; with no rotation and no
  // length the capsule acts as a sphere.
  shape.rotation = length > 1e-6f ? glm::rotation(axis::up, along / length) : Quat(1, 0, 0, 0);
  shape.radius = radius;
  shape.halfHeight = length * 0.5f;
  return shape;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  RaycastHit hit;
  if (RaycastAll(ray, std::span(&hit, 1), maxDistance, filter) == 0) return std::nullopt;
  return hit;
}

int PhysicsWorld::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, const QueryFilter& filter) {
  scene_->Sync();
  float reach = Reach(maxDistance);
  // Checked after Sync, so even a query that can hit nothing leaves Bullet up to date.
  if (reach <= 0 || hits.empty()) return 0;
  QueryAcceptor acceptor(filter, HitsTriggers(filter.triggers));
  HitCollector collector(hits);
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(reach));
  RayCallback callback(acceptor, collector, from, to);
  // With room for one hit the callback is told that just the nearest matters; Raycast depends on
  // this.
  callback.nearestOnly = hits.size() == 1;
  scene_->Dynamics().rayTest(from, to, callback);
  return collector.Finish();
}

std::optional<RaycastHit> PhysicsWorld::Cast(const PhysicsShape& shape, Vec3 direction, float maxDistance,
                                             const QueryFilter& filter) {
  RaycastHit hit;
  if (CastAll(shape, direction, std::span(&hit, 1), maxDistance, filter) == 0) return std::nullopt;
  return hit;
}

int PhysicsWorld::CastAll(const PhysicsShape& shape, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                          const QueryFilter& filter) {
  scene_->Sync();
  float reach = Reach(maxDistance);
  Vec3 unit = SafeNormalize(direction);
  // Without a direction there is no path to sweep, so a zero vector finds nothing, not even what
  // the shape already touches.
  if (reach <= 0 || hits.empty() || unit == Vec3(0)) return 0;
  QueryAcceptor acceptor(filter, HitsTriggers(filter.triggers));
  HitCollector collector(hits);
  CastCallback callback(acceptor, collector, reach);
  callback.nearestOnly = hits.size() == 1;
  WithShape(shape, [&](const btConvexShape& convex, const btTransform& from) {
    btTransform to = from;
    // Start and end share one rotation, so the shape slides without turning: from x = 2 along +x
    // with reach 5 it ends at x = 7.
    to.setOrigin(from.getOrigin() + ToBt(unit * reach));
    scene_->Dynamics().convexSweepTest(&convex, from, to, callback);
  });
  return collector.Finish();
}

int PhysicsWorld::Overlap(const PhysicsShape& shape, std::span<Ref<Collider>> results, const QueryFilter& filter) {
  scene_->Sync();
  if (results.empty()) return 0;
  QueryAcceptor acceptor(filter, HitsTriggers(filter.triggers));
  return WithShape(shape, [&](btConvexShape& convex, const btTransform& pose) {
    // Has no user pointer, so LayerDispatcher lets it meet anything and the layer choice is left
    // to the callback.
    btCollisionObject query;
    query.setCollisionShape(&convex);
    query.setWorldTransform(pose);
    OverlapCallback callback(acceptor, query, results);
    scene_->Dynamics().contactTest(&query, callback);
    return callback.count;
  });
}

bool PhysicsWorld::Check(const PhysicsShape& shape, const QueryFilter& filter) {
  Ref<Collider> any;
  return Overlap(shape, std::span(&any, 1), filter) > 0;
}

std::optional<Penetration> PhysicsWorld::ComputePenetration(const Collider& a, Vec3 positionA, const Quat& rotationA,
                                                            const Collider& b, Vec3 positionB, const Quat& rotationB) {
  // Sync attaches waiting colliders, which gives them a shape that can be borrowed below.
  scene_->Sync();
  // A collider out of the simulation gets a shape made for this one test.
  ColliderState spareA, spareB;
  auto shapeOf = [](const Collider& c, ColliderState& spare) {
    if (c.state_ && c.state_->shape) return c.state_->shape.get();
    spare.shape = MakeShape(c, c.GetTransform().LossyScale(), spare);
    return spare.shape.get();
  };
  auto place = [](const Collider& c, btCollisionShape* shape, Vec3 position, const Quat& rotation,
                  btCollisionObject& object) {
    object.setCollisionShape(shape);
    // The poses come from the caller but the scale from the node: centre (0,1,0) at scale 2,
    // unrotated at (5,0,0), lands at (5,2,0).
    object.setWorldTransform(ToBt(position + rotation * (c.Center() * c.GetTransform().LossyScale()), rotation));
  };
  btCollisionObject objectA, objectB;
  place(a, shapeOf(a, spareA), positionA, rotationA, objectA);
  place(b, shapeOf(b, spareB), positionB, rotationB, objectB);
  PenetrationCallback callback(objectA);
  scene_->Dynamics().contactPairTest(&objectA, &objectB, callback);
  // Bullet reports overlap as a negative distance: -0.2 returns a depth of 0.2, while zero or more
  // means no penetration.
  if (callback.deepest >= 0) return std::nullopt;
  return Penetration{callback.direction, -callback.deepest};
}

}  // namespace engine
