#pragma once
// Private to the physics folder: how the first-person character's capsule moves
// through the world. It lifts by the step offset, slides along what it meets,
// then settles down onto walkable ground; every move is a sweep, so nothing can
// be passed through however fast it goes.

#include <array>
#include <optional>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CapsuleCollider;

// The capsule stands on `feet` and reaches `height` above it.
struct MotorCapsule {
  float radius = 0.3f;
  float height = 1.8f;
  float skin = 0.02f;
  float stepOffset = 0.3f;
  float minGroundNormalY = 0.7f;  // the cosine of the slope limit
};

struct MotorResult {
  Vec3 feet{0};
  bool grounded = false;
  bool hitCeiling = false;
  bool hitBelow = false;  // something stopped the fall, ground or not
};

class CharacterMotor {
 public:
  CharacterMotor(PhysicsWorld& physics, const CapsuleCollider& self, const QueryFilter& filter,
                 const MotorCapsule& capsule)
      : physics_(physics), self_(self), filter_(filter), capsule_(capsule) {}

  // Moves the capsule by `motion` from `feet`; `grounded` is whether it stood on ground before.
  MotorResult Move(Vec3 feet, Vec3 motion, bool grounded);
  // Whether the capsule would overlap anything at `feet`.
  bool Blocked(Vec3 feet);

 private:
  struct Attempt {
    MotorResult result;
    bool steppedOnSteep = false;
  };
  Attempt TryMove(Vec3 start, Vec3 motion, bool grounded, float step);
  // Goes up by a jump's motion, or by the step before a walk; returns how high the step lifted.
  float Lift(Vec3& feet, Vec3 motion, float step, MotorResult& result);
  // Comes down by the lift, the fall and the snap, and finds out whether it stands on ground.
  void Settle(Vec3 start, Vec3 feet, float lift, float fall, float snap, Attempt& attempt);
  Vec3 Depenetrate(Vec3 feet);
  PhysicsShape ShapeAt(Vec3 feet) const;
  std::optional<RaycastHit> Sweep(Vec3 feet, Vec3 direction, float distance);
  // How far the capsule can go before keeping its skin to what it would meet.
  float Free(Vec3 feet, Vec3 direction, float distance, std::optional<RaycastHit>* hit = nullptr);
  Vec3 Slide(Vec3 feet, Vec3 motion);
  bool Walkable(const RaycastHit& hit, Vec3 feet);

  PhysicsWorld& physics_;
  const CapsuleCollider& self_;
  QueryFilter filter_;
  MotorCapsule capsule_;
  std::array<Ref<Collider>, 16> overlaps_;
};

}  // namespace engine
