#pragma once
// Private to the physics folder: the Bullet callbacks behind the queries. Each
// applies a QueryFilter per collider (a body's colliders may lie on different
// layers) and writes into the caller's buffer.

#include <span>

#include "engine/physics/BulletSupport.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Whether a query counts a collider.
class QueryAcceptor {
 public:
  QueryAcceptor(const QueryFilter& filter, bool hitTriggers) : filter_(filter), hitTriggers_(hitTriggers) {}
  bool Accepts(const CollisionOwner& owner, const Collider* collider) const;
  // A first look at a whole object; its colliders are judged one by one later.
  bool MayAccept(const btCollisionObject& object) const;

 private:
  bool Ignored(const CollisionOwner& owner) const;
  const QueryFilter& filter_;
  bool hitTriggers_;
};

// The nearest hit, or the nearest hit of each collider up to the buffer's size.
class HitCollector {
 public:
  explicit HitCollector(std::span<RaycastHit> buffer) : buffer_(buffer) {}
  void Offer(const CollisionOwner& owner, Collider& collider, Vec3 point, Vec3 normal, float distance, int triangle);
  // Sorts the hits by distance, keeping the order of equal ones; returns their count.
  int Finish();

 private:
  std::span<RaycastHit> buffer_;
  int count_ = 0;
};

struct RayCallback final : btCollisionWorld::RayResultCallback {
  RayCallback(const QueryAcceptor& acceptor, HitCollector& hits, const btVector3& from, const btVector3& to);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  const QueryAcceptor& acceptor;
  HitCollector& hits;
  btVector3 from, to;
  bool nearestOnly = true;
};

struct CastCallback final : btCollisionWorld::ConvexResultCallback {
  CastCallback(const QueryAcceptor& acceptor, HitCollector& hits, float length);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

  const QueryAcceptor& acceptor;
  HitCollector& hits;
  float length;
  bool nearestOnly = true;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const QueryAcceptor& acceptor, const btCollisionObject& query, std::span<Ref<Collider>> results);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override;

  const QueryAcceptor& acceptor;
  const btCollisionObject& query;
  std::span<Ref<Collider>> results;
  int count = 0;
};

// The deepest point between two objects, seen from `a`.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
  explicit PenetrationCallback(const btCollisionObject& a) : a(a) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override;

  const btCollisionObject& a;
  float deepest = 0;
  Vec3 direction{0};
};

}  // namespace engine
