#pragma once
// The motion feel of the view: it sways with looking, bobs with walking and
// dips with jumps and landings, by moving and turning the object it is on.

#include "engine/animation/AnimationCurve.h"
#include "engine/physics/FirstPersonCharacter.h"

namespace game {

class SwayNBobScript : public engine::Component {
 public:
  engine::Ref<engine::FirstPersonCharacter> character;

  // Sway from looking.
  float step = 0.01f;
  float maxStepDistance = 0.06f;
  float rotationStep = 4;
  float maxRotationStep = 5;
  engine::Vec3 swayPos{0};
  engine::Vec3 swayEulerRot{0};

  // Smoothing of position and rotation.
  float smooth = 10;
  float smoothRot = 12;

  // Bob from walking.
  float speedCurve = 0;
  engine::Vec3 travelLimit{0.025f};
  engine::Vec3 bobLimit{0.01f};
  float bobExaggeration = 0;
  engine::Vec3 multiplier{1};
  engine::Vec3 bobPosition{0};
  engine::Vec3 bobEulerRotation{0};

  // Jump and land.
  engine::AnimationCurve jumpPosX, jumpPosY, jumpPosZ, jumpRotX, jumpRotY, jumpRotZ;
  engine::AnimationCurve landPosX, landPosY, landPosZ, landRotX, landRotY, landRotZ;
  bool jumped = false;
  bool landing = false;
  float jumpCurveTime = 0;
  float landCurveTime = 0;
  float fallTimer = 0;
  float jumpRotExageration = 1;
  float landRotExageration = 1;
  engine::Vec3 jumpPos{0}, jumpRot{0}, landPos{0}, landRot{0};

  // The inputs of the frame.
  engine::Vec2 walkInput{0};
  engine::Vec2 lookInput{0};

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void OnJumped();
  void ReadInputs();
  void BobStrength(const engine::FirstPersonCharacter& walker);
  void JumpAndLand(const engine::FirstPersonCharacter& walker, float dt);
  void Sway();
  void Bob(const engine::FirstPersonCharacter& walker, float dt);
  void Compose(const engine::FirstPersonCharacter& walker, float dt);

  ENGINE_CLASS(SwayNBobScript, engine::Component,
               (character, step, maxStepDistance, rotationStep, maxRotationStep, smooth, smoothRot, travelLimit,
                bobLimit, bobExaggeration, multiplier, jumpPosX, jumpPosY, jumpPosZ, jumpRotX, jumpRotY, jumpRotZ,
                landPosX, landPosY, landPosZ, landRotX, landRotY, landRotZ, jumpRotExageration, landRotExageration),
               (), ())
};

}  // namespace game
