#pragma once
// Private to the physics folder: Bullet's headers, conversions between its types
// and the engine's, and what the folder keeps on the Bullet side of each collider
// and rigidbody. Only the folder's own .cpp files include this header.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vec3 position, const Quat& rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// What a Bullet collision object stands for; it is the object's user pointer.
struct CollisionOwner {
  Rigidbody* body = nullptr;        // the body this object is, or follows (a trigger under a body)
  Collider* collider = nullptr;     // the one collider of a static or trigger object
  std::vector<Collider*> children;  // a body's colliders, in the order of its compound's children

  // The collider behind child `index` of the object's shape (the index is ignored for one collider).
  Collider* ColliderAt(int index) const {
    if (collider) return collider;
    return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<size_t>(index)] : nullptr;
  }
  static CollisionOwner& Of(const btCollisionObject& object) {
    return *static_cast<CollisionOwner*>(object.getUserPointer());
  }
};

// The Bullet side of a collider.
struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;  // the triangles a mesh shape reads
  std::unique_ptr<btCollisionObject> object;         // its own object, when static or a trigger
  CollisionOwner owner;                              // the own object's user pointer
  Rigidbody* body = nullptr;                         // the body it is part of or follows
  uint32_t stamp = 0;                                // the transform's change stamp when last synchronised
  Vec3 scale{1};                                     // the lossy scale the shape was built for
  bool pending = false;                              // waits to be placed at the next synchronisation
  uint64_t order = 0;                                // when it was added, among all colliders
  bool inCompound = false;
};

// The Bullet side of a rigidbody.
struct BodyState {
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;  // the shape while the body has no collider
  std::unique_ptr<btRigidBody> body;
  CollisionOwner owner;
  uint32_t stamp = 0;
  uint64_t order = 0;  // when it was added, among all bodies
  bool inWorld = false;
  bool movePosition = false;
  bool moveRotation = false;
  Vec3 targetPosition{0};
  Quat targetRotation{1, 0, 0, 0};
};

// The Bullet shape of a collider for a lossy scale (a mesh also fills `state.mesh`).
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, Vec3 scale, ColliderState& state);
// The collider's pose in world space, its centre included.
btTransform WorldPose(const Collider& collider);
// The body's node pose in world space.
btTransform BodyPose(const Rigidbody& body);

}  // namespace engine
