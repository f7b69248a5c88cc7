/*
 * Turns each frame's input into a single motion, hands it to a CharacterMotor and keeps what the
 * move really achieved. Frame settles the crouch first, because height and speed depend on it,
 * then the planar speed, then the vertical speed. The resulting velocity_ and grounded_ are where
 * the next frame starts from.
 */
#include "engine/physics/FirstPersonCharacter.h"

#include <cmath>

#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// On the ground the character is pressed down a little, so that it stays there.
constexpr float kGroundedFall = 2.0f;
// Within this of the wanted speed the speed simply takes it.
constexpr float kSpeedTolerance = 0.1f;

}  // namespace

void FirstPersonCharacter::Created() {
  Node& node = GetNode();
  auto* capsule = node.GetComponent<CapsuleCollider>();
  capsule_ = capsule ? capsule : &node.AddComponent<CapsuleCollider>();
  auto* body = node.GetComponent<Rigidbody>();
  body_ = body ? body : &node.AddComponent<Rigidbody>();
  // The character moves itself; its body only lets triggers and other bodies meet it.
  body_->SetKinematic(true);
  body_->SetUseGravity(false);
  ShapeCapsule(tuning_.height);
}

void FirstPersonCharacter::ShapeCapsule(float height) {
  capsule_->SetRadius(tuning_.radius);
  capsule_->SetHeight(height);
  // The node's position is at the feet, so the centre sits at half the height: 0.9 standing at
  // 1.8, 0.6 crouched at 1.2. Crouching thus lowers the head and leaves the feet in place.
  capsule_->SetCenter({0, height * 0.5f, 0});
}

Vec3 FirstPersonCharacter::Heading(Vec3 move) const {
  // Clamping stops a diagonal (1, 0, 1) from being faster than straight ahead, while a half input
  // of 0.5 keeps its length.
  Vec3 planar = ClampLength(Vec3(move.x, 0, move.z), 1.0f);
  const Transform* camera = Camera();
  if (!camera) return planar;
  // Looking straight down (or up), the camera's up vector still tells where ahead is.
  Vec3 look = camera->Forward();
  Vec3 forward = SafeNormalize(Vec3(look.x, 0, look.z));
  if (forward == Vec3(0))
    forward = SafeNormalize(Vec3(camera->Up().x, 0, camera->Up().z) * (look.y < 0 ? 1.0f : -1.0f));
  // With forward along +z this gives +x, matching the input's axes.
  Vec3 right = glm::cross(axis::up, forward);
  return right * planar.x + forward * planar.z;
}

void FirstPersonCharacter::Frame() {
  float dt = GetWorld().GetTime().deltaTime;
  // The velocity is divided by dt further down, so a frame without time must stop here.
  if (dt <= 0) return;
  CharacterInput input = ReadInput();
  UpdateCrouch(input.crouch);
  Vec3 heading = Heading(input.move);
  float amount = glm::length(heading);
  sprinting_ = input.sprint && !crouching_ && amount > 0;
  float wanted = (crouching_ ? tuning_.crouchSpeed : sprinting_ ? tuning_.sprintSpeed : tuning_.walkSpeed) * amount;
  // Easing starts from the speed really reached, so a character held by a wall builds up again
  // from there. From 0 towards 4 with dt 0.02 and rate 10, the first step gives 0.8.
  float planarSpeed = glm::length(Vec3(velocity_.x, 0, velocity_.z));
  speed_ = std::abs(planarSpeed - wanted) > kSpeedTolerance
               ? mathf::Lerp(planarSpeed, wanted, dt * tuning_.speedChangeRate)
               : wanted;
  UpdateVertical(input.jump, dt);

  auto& physics = GetWorld().GetModule<PhysicsWorld>();
  QueryFilter filter{physics.LayerCollisionMask(GetNode().Layer()), QueryTriggers::Ignore, body_->Id()};
  MotorCapsule shape{tuning_.radius, crouching_ ? tuning_.crouchHeight : tuning_.height, tuning_.skinWidth,
                     tuning_.stepOffset, std::cos(tuning_.slopeLimit * kDeg2Rad)};
  CharacterMotor motor(physics, *capsule_, filter, shape);
  Vec3 feet = GetTransform().Position();
  // The input's strength is already in speed_, so only the heading's direction is used here.
  // Without input that direction is zero and the planar motion ends at once.
  Vec3 motion = SafeNormalize(heading) * speed_ * dt + axis::up * verticalSpeed_ * dt;
  // A jump counts as leaving the ground, so the motor neither lifts by a step nor snaps down.
  MotorResult moved = motor.Move(feet, motion, grounded_ && !jumping_);
  GetTransform().SetPosition(moved.feet);
  velocity_ = (moved.feet - feet) / dt;
  if ((moved.hitCeiling && verticalSpeed_ > 0) || (moved.hitBelow && verticalSpeed_ < 0)) verticalSpeed_ = 0;
  // The first move only finds out where the character stands; it lands on nothing.
  bool landedNow = moved.grounded && !grounded_ && moved_;
  grounded_ = moved.grounded;
  jumping_ = false;
  moved_ = true;
  // Listeners run last and see the state after the move.
  if (landedNow) landed.Invoke();
}

void FirstPersonCharacter::UpdateVertical(bool jump, float dt) {
  float gravity = GetWorld().GetModule<PhysicsWorld>().Gravity().y * tuning_.gravityScale;
  if (grounded_) {
    verticalSpeed_ = -kGroundedFall;
    if (jump) {
      // The take-off speed that just reaches jumpHeight: 1.2 under a gravity of 9.81 gives about
      // 4.85.
      verticalSpeed_ = std::sqrt(2 * tuning_.jumpHeight * std::abs(gravity));
      jumping_ = true;
      // This fires before the move, while grounded_ is still true.
      jumped.Invoke();
    }
    return;
  }
  verticalSpeed_ = std::max(verticalSpeed_ + gravity * dt, -tuning_.terminalSpeed);
}

void FirstPersonCharacter::UpdateCrouch(bool wanted) {
  if (wanted == crouching_) return;
  if (!wanted) {
    // Standing up needs the room above.
    auto& physics = GetWorld().GetModule<PhysicsWorld>();
    QueryFilter filter{physics.LayerCollisionMask(GetNode().Layer()), QueryTriggers::Ignore, body_->Id()};
    // The slope value can be 0 because Blocked only tests for overlap. The test runs one skin
    // width up, clear of the floor; if it is blocked, crouching_ stays set and the next frame
    // tries again.
    MotorCapsule standing{tuning_.radius, tuning_.height, tuning_.skinWidth, tuning_.stepOffset, 0};
    if (CharacterMotor(physics, *capsule_, filter, standing)
            .Blocked(GetTransform().Position() + axis::up * tuning_.skinWidth))
      return;
  }
  crouching_ = wanted;
  ShapeCapsule(crouching_ ? tuning_.crouchHeight : tuning_.height);
}

}  // namespace engine
