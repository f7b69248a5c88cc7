#pragma once
// The world's physics on Bullet: gravity, which layers collide, the fixed step,
// the contact and trigger calls, and the queries. Results of the queries go into
// buffers that the caller owns; a query allocates nothing once the world is warm.
// Contact calls follow each step, ordered by the colliders' ids; a collider that is
// disabled or destroyed leaves its contacts without an ended call.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/World.h"

namespace engine {

class Collider;
class PhysicsScene;
struct Collision;
enum class ContactPhase : int;

class PhysicsWorld final : public WorldModule {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);
  // Whether bodies on the two layers collide (and touch triggers); symmetric, all by default.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // The layers that bodies on `layer` collide with.
  int32_t LayerCollisionMask(int layer) const;
  // What QueryTriggers::UseGlobal means; true by default.
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // Runs one step of `seconds` (the SimulatePhysics system calls it once per fixed step).
  void Step(float seconds);

  // ---- Queries ----------------------------------------------------------------
  // A ray misses the colliders it starts inside; a cast misses none it starts touching (distance 0).
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, const QueryFilter& filter = {});
  // Every collider on the ray, one hit each, nearest first; returns how many were written.
  int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                 const QueryFilter& filter = {});
  // Sweeps a shape along `direction` (unit length): the first collider it would touch.
  std::optional<RaycastHit> Cast(const PhysicsShape& shape, Vec3 direction, float maxDistance = kInfinity,
                                 const QueryFilter& filter = {});
  int CastAll(const PhysicsShape& shape, Vec3 direction, std::span<RaycastHit> hits, float maxDistance = kInfinity,
              const QueryFilter& filter = {});
  // The colliders that the shape overlaps (exact shapes, not their bounds); returns how many were written.
  int Overlap(const PhysicsShape& shape, std::span<Ref<Collider>> results,
              const QueryFilter& filter = QueryFilter::Layers(layers::kAll));
  bool Check(const PhysicsShape& shape, const QueryFilter& filter = QueryFilter::Layers(layers::kAll));
  // How to move collider `a`, placed at (positionA, rotationA), out of `b` at (positionB, rotationB);
  // nothing when they do not overlap.
  std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, const Quat& rotationA,
                                                const Collider& b, Vec3 positionB, const Quat& rotationB);

  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                       const QueryFilter& filter = {}) {
    return Cast(PhysicsShape::Sphere(ray.origin, radius), ray.direction, maxDistance, filter);
  }
  int SphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                    const QueryFilter& filter = {}) {
    return CastAll(PhysicsShape::Sphere(ray.origin, radius), ray.direction, hits, maxDistance, filter);
  }
  int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results,
                    const QueryFilter& filter = QueryFilter::Layers(layers::kAll)) {
    return Overlap(PhysicsShape::Sphere(center, radius), results, filter);
  }
  int OverlapBox(Vec3 center, Vec3 halfExtents, const Quat& rotation, std::span<Ref<Collider>> results,
                 const QueryFilter& filter = QueryFilter::Layers(layers::kAll)) {
    return Overlap(PhysicsShape::Box(center, halfExtents, rotation), results, filter);
  }
  bool CheckBox(Vec3 center, Vec3 halfExtents, const Quat& rotation,
                const QueryFilter& filter = QueryFilter::Layers(layers::kAll)) {
    return Check(PhysicsShape::Box(center, halfExtents, rotation), filter);
  }

  // Every enabled collider, in the order they were enabled (navigation reads the walkable ones).
  const std::vector<Collider*>& Colliders() const;
  // Grows whenever a collider is enabled, disabled or rebuilt (its trigger flag may have changed).
  uint64_t CollidersChanged() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void DeliverContacts();
  // Calls the contact hook of `phase` on the receiver's node and on its body's node.
  static void Notify(Collider& receiver, ContactPhase phase, Collider& other, const Collision* collision);
  static void CallContacts(Node& node, ContactPhase phase, Collider& other, const Collision* collision);
  bool HitsTriggers(QueryTriggers triggers) const;

  std::unique_ptr<PhysicsScene> scene_;
  Vec3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, layers::kCount> collisionMasks_;
  bool queriesHitTriggers_ = true;
};

namespace physics {
// Adds the physics world to `world`, runs its step in the fixed update and registers its types.
PhysicsWorld& Install(World& world);
// The current world's physics; throws InvalidOperationError when it has none.
PhysicsWorld& Get();
}  // namespace physics

}  // namespace engine
