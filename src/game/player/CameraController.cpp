/*
 * Turns the look speed from InputManager into yaw and pitch and writes them to the camera target.
 * Frame only stores the turn rate; AfterFrame adds it up over the frame time, so a pause or a
 * closed input gate leaves the target's rotation untouched.
 */
#include "game/player/CameraController.h"

#include "game/player/InputManager.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
// Degrees per second for a look speed of 1.
constexpr float kLookDegrees = 70;
constexpr float kThreshold = 0.01f;

// One turn is taken off an angle that went past a full turn.
float WrapOnce(float degrees) {
  if (degrees < -360) return degrees + 360;
  // 370 becomes 10, but 730 becomes 370, since only one turn comes off.
  if (degrees > 360) return degrees - 360;
  return degrees;
}
}  // namespace

void CameraController::Frame() {
  const InputManager* input = InputManager::instance.TryGet();
  engine::Vec2 speed = input ? input->look : engine::Vec2(0);
  look = {speed.y * kLookDegrees, speed.x * -kLookDegrees};
}

void CameraController::AfterFrame() {
  const TimeManager* time = TimeManager::instance.TryGet();
  const InputManager* input = InputManager::instance.TryGet();
  if ((time && time->pause) || (input && input->disableInput)) return;
  float dt = GetWorld().GetTime().deltaTime;
  // The dot product is a squared length, so 0.01 ignores turn rates under 0.1 degrees per second.
  if (glm::dot(look, look) >= kThreshold && !LockCameraPosition) {
    _targetYaw += look.x * dt;
    _targetPitch += look.y * dt;
  }
  _targetYaw = WrapOnce(_targetYaw);
  _targetPitch = engine::mathf::Clamp(WrapOnce(_targetPitch), BottomClamp, TopClamp);
  if (engine::Transform* target = CameraTarget.TryGet())
    target->SetEulerAngles({_targetPitch + CameraAngleOverride, _targetYaw, 0});
}

}  // namespace game
