/*
 * Moves and turns the object it sits on so that the view reacts to looking, walking, jumping and
 * landing. Frame reads the inputs, picks the bob strength from the walker's state, works out the
 * sway, bob, jump and landing offsets, and lets Compose ease the local pose toward their
 * combination. The order matters: Sway and Bob use the inputs just read, and Bob uses the strength
 * just picked. The bob phase, curve times, fall timer and the two flags carry over between frames.
 * The walker's jump event starts the jump curves, while a landing is inferred from time off the
 * ground.
 */
#include "game/player/SwayNBobScript.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/player/InputManager.h"

namespace game {
namespace {
// Strength of the bob by the character's state: the phase speed and the rotation multiplier.
constexpr float kAirExaggeration = 4, kWalkExaggeration = 9, kCrouchExaggeration = 4;
constexpr float kAirMultiplier = 2, kSprintMultiplier = 10, kWalkMultiplier = 1, kCrouchMultiplier = 0.3f;
constexpr float kSlowestBob = 1;
// Jump curves run at a fifth of the frame time and landing curves at a third, up to this.
constexpr float kJumpCurveRate = 5, kLandCurveRate = 3, kCurveEnd = 0.3f;
// A fall longer than this lands with the landing curves.
constexpr float kLandingFall = 0.1f;
// The view tilts down this much while falling.
constexpr float kFallTilt = -5;
// Shorter input counts as standing still, which also keeps ReadInputs from dividing by zero.
constexpr float kNoWalk = 1e-5f;
constexpr float kStill = 1e-10f;

engine::Vec3 At(const engine::AnimationCurve& x, const engine::AnimationCurve& y, const engine::AnimationCurve& z,
                float t) {
  return {x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)};
}

float ClampTo(float v, float limit) { return engine::mathf::Clamp(v, -limit, limit); }

bool Falling(const engine::FirstPersonCharacter& walker) { return !walker.IsGrounded() && walker.Velocity().y < 0; }
}  // namespace

void SwayNBobScript::FirstFrame() {
  if (engine::FirstPersonCharacter* walker = character.TryGet())
    walker->jumped.Add(engine::Bind<&SwayNBobScript::OnJumped>(this));
}

void SwayNBobScript::OnJumped() {
  jumped = true;
  jumpCurveTime = 0;
}

void SwayNBobScript::Frame() {
  const engine::FirstPersonCharacter* walker = character.TryGet();
  if (!walker) return;
  float dt = GetWorld().GetTime().deltaTime;
  ReadInputs();
  BobStrength(*walker);
  JumpAndLand(*walker, dt);
  Sway();
  Bob(*walker, dt);
  Compose(*walker, dt);
}

void SwayNBobScript::ReadInputs() {
  const InputManager* input = InputManager::instance.TryGet();
  engine::Vec2 move = input ? input->move : engine::Vec2(0);
  engine::Vec2 look = input ? input->look : engine::Vec2(0);
  engine::Vec2 walk(move.y, move.x);
  float length = glm::length(walk);
  // Just the direction is kept: a push of (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8).
  walkInput = length > kNoWalk ? walk / length : engine::Vec2(0);
  lookInput = {look.y, look.x};
}

void SwayNBobScript::BobStrength(const engine::FirstPersonCharacter& walker) {
  float multiply = kWalkMultiplier;
  if (!walker.IsGrounded()) {
    bobExaggeration = kAirExaggeration;
    multiply = kAirMultiplier;
  } else if (walker.IsSprinting()) {
    bobExaggeration = kWalkExaggeration;
    multiply = kSprintMultiplier;
  } else {
    bobExaggeration = walker.IsCrouching() ? kCrouchExaggeration : kWalkExaggeration;
    multiply = walker.IsCrouching() ? kCrouchMultiplier : kWalkMultiplier;
    // Zero here makes the phase step in Bob zero, which switches it to the slow idle bob.
    if (walker.Speed() < kSlowestBob) bobExaggeration = 0;
  }
  multiplier = engine::Vec3(multiply);
}

void SwayNBobScript::JumpAndLand(const engine::FirstPersonCharacter& walker, float dt) {
  bool grounded = walker.IsGrounded();
  jumpPos = jumpRot = landPos = landRot = engine::Vec3(0);
  if (jumped && !grounded) {
    jumpPos = At(jumpPosX, jumpPosY, jumpPosZ, jumpCurveTime);
    jumpRot = At(jumpRotX, jumpRotY, jumpRotZ, jumpCurveTime);
    jumpCurveTime += dt / kJumpCurveRate;
    if (jumpCurveTime > kCurveEnd) jumped = false;
  }
  if (landing && grounded) {
    landPos = At(landPosX, landPosY, landPosZ, landCurveTime);
    landRot = At(landRotX, landRotY, landRotZ, landCurveTime);
    landCurveTime += dt / kLandCurveRate;
    if (landCurveTime > kCurveEnd) landing = false;
  }
  if (grounded) {
    // The timer counts all time off the ground, rising included. Sampling has already happened
    // above, so the landing curves begin on the next frame.
    if (fallTimer > kLandingFall) {
      jumped = false;
      landing = true;
      landCurveTime = 0;
    }
    fallTimer = 0;
  } else {
    fallTimer += dt;
  }
  jumpRot *= jumpRotExageration;
  landRot *= landRotExageration;
}

void SwayNBobScript::Sway() {
  // The view lags behind the look: with the default step a lookInput.x of 10 gives -0.1, held to
  // -0.06.
  swayPos = {ClampTo(-lookInput.x * step, maxStepDistance), ClampTo(-lookInput.y * step, maxStepDistance), 0};
  float roll = ClampTo(-lookInput.x * rotationStep, maxRotationStep);
  swayEulerRot = {ClampTo(-lookInput.y * rotationStep, maxRotationStep), roll, roll};
}

void SwayNBobScript::Bob(const engine::FirstPersonCharacter& walker, float dt) {
  bool grounded = walker.IsGrounded();
  engine::Vec3 velocity = walker.Velocity();
  // Normalizing reduces the speed to 1 or 0, so on the ground the pace comes from bobExaggeration
  // alone.
  float moving = glm::length(engine::SafeNormalize({velocity.x, 0, velocity.z}));
  float phase = dt * (grounded ? moving * bobExaggeration : 1);
  // At rest the phase still creeps on by dt, a cycle in about 6.3 seconds; walking at 9 takes
  // about 0.7.
  speedCurve += phase == 0 ? dt : phase;
  const engine::Input& keys = engine::input::Get();
  float vertical = keys.HasKeyboard() ? keys.VerticalAxis() : 0;
  bobPosition = {(grounded ? std::cos(speedCurve) * bobLimit.x : 0) - walkInput.x * travelLimit.x,
                 std::sin(speedCurve) * bobLimit.y - vertical * travelLimit.y, -walkInput.y * travelLimit.z};
  float s = std::sin(2 * speedCurve);
  float c = std::cos(speedCurve);
  // Standing still halves the pitch and drops yaw and roll. walkInput has length 1 or 0, so the
  // threshold just separates the two.
  bobEulerRotation = glm::dot(walkInput, walkInput) < kStill
                         ? engine::Vec3(multiplier.x * s * 0.5f, 0, 0)
                         : engine::Vec3(multiplier.x * s, multiplier.y * c, walkInput.x * multiplier.z * c);
}

void SwayNBobScript::Compose(const engine::FirstPersonCharacter& walker, float dt) {
  engine::Transform& view = GetTransform();
  engine::Vec3 target = swayPos + bobPosition + jumpPos + landPos;
  // Clamping the share stops a long frame from overshooting: 0.02 seconds at 10 covers a fifth of
  // the way, 0.1 or more all of it.
  view.SetLocalPosition(engine::Lerp(view.LocalPosition(), target, engine::mathf::Clamp01(dt * smooth)));
  engine::Quat turn = engine::EulerToQuat(swayEulerRot) * engine::EulerToQuat(bobEulerRotation) *
                      engine::EulerToQuat(jumpRot) * engine::EulerToQuat(landRot);
  // Multiplied last, so it tilts about the right axis as the other turns have left it.
  if (Falling(walker)) turn = turn * engine::AngleAxis(kFallTilt, engine::axis::right);
  view.SetLocalRotation(glm::slerp(view.LocalRotation(), turn, engine::mathf::Clamp01(dt * smoothRot)));
}

}  // namespace game
