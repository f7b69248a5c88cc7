#pragma once
// The first-person character: a capsule that walks and sprints on the ground,
// crouches, jumps, steps up small steps without a hop, slides along walls and
// never passes through them or falls through the floor. It moves in its frame
// call by the frame's time, so the same inputs give the same walk.

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// What the character is asked to do in a frame.
struct CharacterInput {
  Vec3 move{0};  // x right, z forward, up to length 1; turned by the camera's heading when there is one
  bool jump = false;
  bool sprint = false;
  bool crouch = false;
};

// The character's tuning; the scene may set others.
struct CharacterTuning {
  float walkSpeed = 4;
  float sprintSpeed = 6;
  float crouchSpeed = 2;
  float speedChangeRate = 10;  // how fast the speed follows the input, per second
  float jumpHeight = 1.2f;
  float gravityScale = 1;  // times the physics world's gravity
  float terminalSpeed = 53;
  float height = 1.8f;
  float crouchHeight = 1.2f;
  float radius = 0.3f;
  float stepOffset = 0.3f;  // the highest step it walks up
  float slopeLimit = 45;    // degrees; steeper ground is a wall
  float skinWidth = 0.02f;  // the gap it keeps to what it touches
};
BOOST_DESCRIBE_STRUCT(CharacterTuning, (),
                      (walkSpeed, sprintSpeed, crouchSpeed, speedChangeRate, jumpHeight, gravityScale, terminalSpeed,
                       height, crouchHeight, radius, stepOffset, slopeLimit, skinWidth))

class FirstPersonCharacter : public Component {
 public:
  CharacterTuning& Tuning() { return tuning_; }
  const CharacterTuning& Tuning() const { return tuning_; }
  // The camera whose heading turns the input (its transform); none for world axes.
  Transform* Camera() const { return camera_.TryGet(); }
  void SetCamera(Transform* camera) { camera_ = camera; }

  // The planar speed the character moves at, eased towards what the input asks.
  float Speed() const { return speed_; }
  // The velocity of the last move, as it really went (zero into a wall).
  Vec3 Velocity() const { return velocity_; }
  bool IsGrounded() const { return grounded_; }
  bool IsSprinting() const { return sprinting_; }
  bool IsCrouching() const { return crouching_; }

  Event<> jumped;
  Event<> landed;

 protected:
  // The input of this frame; a game class overrides it (the default stands still).
  virtual CharacterInput ReadInput() { return {}; }
  void Created() override;
  void Frame() override;

 private:
  Vec3 Heading(Vec3 move) const;
  void UpdateCrouch(bool wanted);
  void UpdateVertical(bool jump, float dt);
  void ShapeCapsule(float height);

  CharacterTuning tuning_;
  Ref<Transform> camera_;
  Ref<CapsuleCollider> capsule_;
  Ref<Rigidbody> body_;
  float speed_ = 0;
  float verticalSpeed_ = 0;
  Vec3 velocity_{0};
  bool grounded_ = false;
  bool sprinting_ = false;
  bool crouching_ = false;
  bool jumping_ = false;
  bool moved_ = false;

  ENGINE_CLASS(FirstPersonCharacter, Component, (), (), (tuning_, camera_))
};

}  // namespace engine
