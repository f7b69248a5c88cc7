#include "engine/physics/CharacterMotor.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
constexpr float kMinMove = 1e-5f;
// A ray that reads the ground's own normal starts this far above a contact,
// and this far out from the capsule's axis (so that it lands on a step's top, not its edge).
constexpr float kProbeHeight = 0.05f;
constexpr float kProbeInset = 0.01f;

Vec3 Planar(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

PhysicsShape CharacterMotor::ShapeAt(Vec3 feet) const {
  return PhysicsShape::Capsule(feet + axis::up * capsule_.radius,
                               feet + axis::up * std::max(capsule_.height - capsule_.radius, capsule_.radius),
                               capsule_.radius);
}

std::optional<RaycastHit> CharacterMotor::Sweep(Vec3 feet, Vec3 direction, float distance) {
  return physics_.Cast(ShapeAt(feet), direction, distance, filter_);
}

float CharacterMotor::Free(Vec3 feet, Vec3 direction, float distance, std::optional<RaycastHit>* hit) {
  std::optional<RaycastHit> found = Sweep(feet, direction, distance + capsule_.skin);
  if (hit) *hit = found;
  return found ? std::clamp(found->distance - capsule_.skin, 0.0f, distance) : distance;
}

bool CharacterMotor::Blocked(Vec3 feet) { return physics_.Check(ShapeAt(feet), filter_); }

MotorResult CharacterMotor::Move(Vec3 feet, Vec3 motion, bool grounded) {
  Vec3 start = Depenetrate(feet);
  Attempt attempt = TryMove(start, motion, grounded, grounded ? capsule_.stepOffset : 0);
  // A lift that lands on a steep face climbed it; walk that frame without the lift.
  if (attempt.steppedOnSteep) attempt = TryMove(start, motion, grounded, 0);
  return attempt.result;
}

CharacterMotor::Attempt CharacterMotor::TryMove(Vec3 start, Vec3 motion, bool grounded, float step) {
  Attempt attempt;
  Vec3 feet = start;
  bool rising = motion.y > 0;
  float lift = Lift(feet, motion, step, attempt.result);
  feet = Slide(feet, Planar(motion));
  // Standing on ground, the capsule follows it down slopes and stairs as far as a step.
  float snap = grounded && !rising ? capsule_.stepOffset : 0;
  Settle(start, feet, lift, rising ? 0 : -motion.y, snap, attempt);
  return attempt;
}

float CharacterMotor::Lift(Vec3& feet, Vec3 motion, float step, MotorResult& result) {
  if (motion.y > 0) {
    std::optional<RaycastHit> ceiling;
    feet.y += Free(feet, axis::up, motion.y, &ceiling);
    result.hitCeiling = ceiling.has_value();
    return 0;
  }
  if (step <= 0 || glm::length(Planar(motion)) <= kMinMove) return 0;
  float lift = Free(feet, axis::up, step);
  feet.y += lift;
  return lift;
}

void CharacterMotor::Settle(Vec3 start, Vec3 feet, float lift, float fall, float snap, Attempt& attempt) {
  MotorResult& result = attempt.result;
  float reach = lift + fall + snap;
  std::optional<RaycastHit> ground;
  float drop = reach > 0 ? Free(feet, -axis::up, reach, &ground) : 0;
  result.hitBelow = ground && drop < lift + fall;
  // Ground higher than a step above where the move began is the edge of a ledge, not a step.
  bool onGround =
      ground && drop < reach && ground->point.y <= start.y + capsule_.stepOffset + kMinMove && Walkable(*ground, feet);
  if (onGround) {
    result.grounded = result.hitBelow = true;
  } else {
    attempt.steppedOnSteep = ground && lift > 0 && drop < lift + fall;
    drop = std::min(drop, lift + fall);
  }
  result.feet = feet - axis::up * drop;
}

Vec3 CharacterMotor::Slide(Vec3 feet, Vec3 motion) {
  Vec3 remaining = motion;
  for (int i = 0; i < kMaxSlides; ++i) {
    float length = glm::length(remaining);
    if (length < kMinMove) break;
    Vec3 direction = remaining / length;
    std::optional<RaycastHit> hit;
    float travel = Free(feet, direction, length, &hit);
    feet += direction * travel;
    if (!hit) break;
    remaining = direction * (length - travel);
    // Walkable ground is climbed along its plane; anything steeper is a wall, met flat.
    Vec3 normal = hit->normal;
    if (normal.y < capsule_.minGroundNormalY) normal = SafeNormalize(Planar(normal));
    if (normal == Vec3(0)) break;
    remaining -= normal * glm::dot(remaining, normal);
    if (glm::dot(remaining, motion) <= 0) break;
  }
  return feet;
}

bool CharacterMotor::Walkable(const RaycastHit& hit, Vec3 feet) {
  // A sweep's normal at an edge points at the capsule; the surface under the contact decides.
  Vec3 outward = SafeNormalize(Planar(hit.point - feet));
  Ray probe(hit.point + axis::up * kProbeHeight + outward * kProbeInset, -axis::up);
  std::optional<RaycastHit> surface = physics_.Raycast(probe, 2 * kProbeHeight, filter_);
  float normalY = surface ? surface->normal.y : hit.normal.y;
  return normalY >= capsule_.minGroundNormalY;
}

Vec3 CharacterMotor::Depenetrate(Vec3 feet) {
  for (int round = 0; round < kMaxDepenetrations; ++round) {
    int count = physics_.Overlap(ShapeAt(feet), overlaps_, filter_);
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      const Collider* other = overlaps_[static_cast<size_t>(i)].TryGet();
      if (!other) continue;
      const Transform& t = other->GetTransform();
      auto push = physics_.ComputePenetration(self_, feet, Quat(1, 0, 0, 0), *other, t.Position(), t.Rotation());
      if (!push) continue;
      feet += push->direction * (push->distance + capsule_.skin * 0.5f);
      moved = true;
    }
    if (!moved) break;
  }
  return feet;
}

}  // namespace engine
