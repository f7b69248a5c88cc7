#pragma once
// The player's first-person look: look drags turn the camera target's yaw and
// pitch, within the pitch limits. Other parts turn the player by setting the angles.

#include "engine/scene/World.h"

namespace game {

class CameraController : public engine::Component {
 public:
  // The object the camera follows; its rotation is set here.
  engine::Ref<engine::Transform> CameraTarget;
  // Pitch limits in degrees (positive pitch looks down).
  float TopClamp = 70;
  float BottomClamp = -30;
  // Added to the pitch.
  float CameraAngleOverride = 0;
  // Freezes the look.
  bool LockCameraPosition = false;
  // The look angles in degrees.
  float _targetYaw = 0;
  float _targetPitch = 0;
  // The look speed of this frame.
  engine::Vec2 look{0};

 protected:
  void Frame() override;
  void AfterFrame() override;

 private:
  ENGINE_CLASS(CameraController, engine::Component,
               (CameraTarget, TopClamp, BottomClamp, CameraAngleOverride, LockCameraPosition, _targetYaw, _targetPitch,
                look),
               (), ())
};

}  // namespace game
