/*
 * Turns what Bullet reports during a ray, sweep or contact test into hits on the engine's
 * colliders. For rays, sweeps and overlaps, needsCollision first drops whole objects through
 * MayAccept, then addSingleResult traces each result to one collider and puts it to Accepts. Rays
 * and sweeps share Report, which feeds a HitCollector whose hits stay unsorted until Finish;
 * overlaps go straight into the caller's span. The acceptor refers to the filter and the callbacks
 * refer to the acceptor, so both must outlive the query.
 */
#include "engine/physics/QueryCallbacks.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
  return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// A mesh reports the triangle it was hit on; a body's compound reports the child.
int TriangleOf(const CollisionOwner& owner, int index) {
  return owner.collider && owner.collider->Shape().kind == ColliderShape::Kind::Mesh ? index : -1;
}

// Only the basis is applied, since a normal is a direction and must not pick up the object's
// position.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return (inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal).normalized();
}

// Judges one hit of a ray or a cast and hands it on; the hit's fraction, or -1 when it does not count.
btScalar Report(const QueryAcceptor& acceptor, HitCollector& hits, const btCollisionObject& object,
                const btCollisionWorld::LocalShapeInfo* shapeInfo, const btVector3& normal, Vec3 point,
                btScalar fraction, float length) {
  const CollisionOwner& owner = CollisionOwner::Of(object);
  // For a compound this index names the child, for a lone mesh the triangle; -1 stands for a
  // result without shape info.
  int index = shapeInfo ? shapeInfo->m_triangleIndex : -1;
  Collider* collider = owner.ColliderAt(index);
  // This test must come before the dereference below, as Accepts also turns away a null collider.
  if (!acceptor.Accepts(owner, collider)) return -1;
  hits.Offer(owner, *collider, point, ToVec3(normal), fraction * length, TriangleOf(owner, index));
  return fraction;
}

}  // namespace

// An empty ignoreBody ignores nothing, and a collider without a body is never ignored.
bool QueryAcceptor::Ignored(const CollisionOwner& owner) const {
  return filter_.ignoreBody && owner.body && owner.body->Id() == filter_.ignoreBody;
}

bool QueryAcceptor::Accepts(const CollisionOwner& owner, const Collider* collider) const {
  if (!collider || Ignored(owner)) return false;
  // The shift binds before the &, and the unsigned cast keeps the mask's top bit from being
  // smeared by a signed shift. With the default mask ~(1 << 2), a collider on layer 2 yields 0 and
  // is rejected, one on layer 3 yields 1.
  if (!(static_cast<uint32_t>(filter_.layers) >> collider->GetNode().Layer() & 1u)) return false;
  return hitTriggers_ || !collider->IsTrigger();
}

bool QueryAcceptor::MayAccept(const btCollisionObject& object) const {
  const CollisionOwner& owner = CollisionOwner::Of(object);
  // An object with a single collider can be judged in full here. One without may hold children on
  // different layers, so only the ignored body rules it out this early.
  return owner.collider ? Accepts(owner, owner.collider) : !Ignored(owner);
}

// Keeps at most one hit per collider, the nearest, because a mesh or a compound can report
// several. With room for two and hits at 3 and 8, a new collider at 5 replaces the one at 8, while
// one at 9 is dropped.
void HitCollector::Offer(const CollisionOwner& owner, Collider& collider, Vec3 point, Vec3 normal, float distance,
                         int triangle) {
  Rigidbody* body = owner.body;
  RaycastHit hit{point,   normal, distance, &collider, body, body ? &body->GetTransform() : &collider.GetTransform(),
                 triangle};
  auto end = buffer_.begin() + count_;
  auto same = std::find_if(buffer_.begin(), end, [&](const RaycastHit& h) { return h.collider == hit.collider; });
  if (same != end) {
    if (distance < same->distance) *same = hit;
    return;
  }
  if (static_cast<size_t>(count_) < buffer_.size()) {
    buffer_[static_cast<size_t>(count_++)] = hit;
    return;
  }
  // Full: the farthest gives way to a nearer hit.
  auto farthest = std::max_element(buffer_.begin(), end, [](auto& x, auto& y) { return x.distance < y.distance; });
  // With an empty buffer max_element returns end, which must not be dereferenced.
  if (farthest != end && distance < farthest->distance) *farthest = hit;
}

int HitCollector::Finish() {
  // An insertion sort: stable, in place, and quick for a buffer of a few hits.
  for (size_t i = 1; i < static_cast<size_t>(count_); ++i)
    for (size_t j = i; j > 0 && buffer_[j].distance < buffer_[j - 1].distance; --j)
      std::swap(buffer_[j], buffer_[j - 1]);
  return count_;
}

RayCallback::RayCallback(const QueryAcceptor& acceptor, HitCollector& hits, const btVector3& from, const btVector3& to)
    : acceptor(acceptor), hits(hits), from(from), to(to) {
  m_collisionFilterGroup = -1;  // Bullet's own group test must let every object through
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const { return acceptor.MayAccept(ObjectOf(proxy)); }

// The returned fraction tells Bullet how far the ray still needs to look. With nearestOnly an
// accepted hit at 0.4 cuts the search to 0.4; without it the limit stays put, so that colliders
// farther along are reported too.
btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const btCollisionObject& object = *result.m_collisionObject;
  btScalar limit = Report(acceptor, hits, object, result.m_localShapeInfo,
                          WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace),
                          ToVec3(from.lerp(to, result.m_hitFraction)), result.m_hitFraction, (to - from).length());
  // A rejected hit must leave the limit alone, or an ignored trigger in front of a wall would hide
  // the wall.
  if (limit < 0) return m_closestHitFraction;
  m_collisionObject = &object;
  if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, limit);
  return m_closestHitFraction;
}

CastCallback::CastCallback(const QueryAcceptor& acceptor, HitCollector& hits, float length)
    : acceptor(acceptor), hits(hits), length(length) {
  m_collisionFilterGroup = -1;
}

bool CastCallback::needsCollision(btBroadphaseProxy* proxy) const { return acceptor.MayAccept(ObjectOf(proxy)); }

btScalar CastCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  const btCollisionObject& object = *result.m_hitCollisionObject;
  btScalar limit = Report(acceptor, hits, object, result.m_localShapeInfo,
                          WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace),
                          ToVec3(result.m_hitPointLocal), result.m_hitFraction, length);
  // As with rays, a hit that does not count (-1) never shortens the sweep.
  if (limit >= 0 && nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, limit);
  return m_closestHitFraction;
}

OverlapCallback::OverlapCallback(const QueryAcceptor& acceptor, const btCollisionObject& query,
                                 std::span<Ref<Collider>> results)
    : acceptor(acceptor), query(query), results(results) {
  m_collisionFilterGroup = -1;
}

// The query object is left out so that it cannot be tested against itself.
bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
  return &ObjectOf(proxy) != &query && acceptor.MayAccept(ObjectOf(proxy));
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                          const btCollisionObjectWrapper* second, int, int) {
  // Bullet also reports points that are merely close, with a positive distance; exactly touching
  // (0) counts as an overlap.
  if (point.getDistance() > 0) return 0;
  // Bullet may pass the pair in either order, so the other object is found by comparing with the
  // query.
  const btCollisionObjectWrapper* other = first->getCollisionObject() == &query ? second : first;
  const CollisionOwner& owner = CollisionOwner::Of(*other->getCollisionObject());
  Collider* collider = owner.ColliderAt(other->m_index);
  if (!acceptor.Accepts(owner, collider)) return 0;
  auto end = results.begin() + count;
  // One collider can yield many contact points but is written once; when the span is full, further
  // colliders are dropped.
  if (std::find(results.begin(), end, Ref<Collider>(collider)) == end && static_cast<size_t>(count) < results.size())
    results[static_cast<size_t>(count++)] = collider;
  return 0;
}

btScalar PenetrationCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                              const btCollisionObjectWrapper*, int, int) {
  // Depths are negative and deepest starts at 0, so separated or just touching points never
  // register. Points at -0.02, -0.05 and -0.03 leave -0.05.
  if (point.getDistance() >= deepest) return 0;
  deepest = point.getDistance();
  // Bullet's normal points from the second object towards the first.
  float sign = first->getCollisionObject() == &a ? 1.0f : -1.0f;
  direction = ToVec3(point.m_normalWorldOnB) * sign;
  return 0;
}

}  // namespace engine
