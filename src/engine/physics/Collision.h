#pragma once
// What a contact call tells the component that receives it.

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One point of a contact; the normal points from the other collider towards the receiver's.
struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};
  float separation = 0;  // negative while the two overlap
};

// A contact between the receiver's collider and another. Valid during the call only.
struct Collision {
  Collider* collider = nullptr;            // the other collider
  Rigidbody* rigidbody = nullptr;          // the other collider's body, or null
  Collider* ownCollider = nullptr;         // the receiver's collider in this contact
  Vec3 relativeVelocity{0};                // the other body's velocity minus the receiver's
  Vec3 impulse{0};                         // what the solver applied at the contact in this step
  std::span<const ContactPoint> contacts;  // empty when the contact ends

  // The other collider's node transform, or its body's when it has one.
  Transform& GetTransform() const;
};

}  // namespace engine
