#pragma once
// Small behaviours of world markers and cameras: facing the camera, bobbing,
// turning, a camera distance fitted to the screen's shape, and a mirror tool.

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
}

namespace game {

// The scene's main camera, or none when the scene has no locator or camera yet.
engine::Ref<engine::Transform> MainCameraTransform();
// Bobs a marker for ever: down to originalY - 0.3 in a second and back, both linear.
void StartBobbing(engine::Transform& marker, float originalY);

// Turns to face the main camera every frame.
class LookAtCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> mainCamera;

 protected:
  void FirstFrame() override;
  void Frame() override;
  ENGINE_CLASS(LookAtCamera, engine::Component, (), (), ())
};

// A world label that would reach into the top of the view in use, where the HUD's top bar
// lies, is lowered until it clears it; one whose words would lie under the HUD's objective card,
// in the top left corner, moves right until they clear it. It stands where it belongs again
// when there is room.
class StayBelowViewTop : public engine::Component {
 public:
  // How far the label reaches above its centre, in metres.
  float halfHeight = 0;
  // The label's words, centred on it: how wide they are decides when they reach the card.
  engine::Ref<engine::Text> words;
  // The highest share of the view's height that the label's top may reach: below the top bar.
  static constexpr float kTopLimit = 0.84f;

 protected:
  void FirstFrame() override;
  void AfterFrame() override;

 private:
  // The label's centre, moved from `at` so that its words clear the objective card.
  engine::Vec3 ClearOfCard(const engine::Camera& view, engine::Vec3 at) const;

  engine::Vec3 rest_{0};
  ENGINE_CLASS(StayBelowViewTop, engine::Component, (halfHeight, words), (), ())
};

// Faces the main camera and bobs up and down by 0.3 for ever.
class FacingCameraAndUpDown : public engine::Component {
 public:
  float originalY = 0;
  engine::Ref<engine::Transform> mainCamera;

 protected:
  void FirstFrame() override;
  void Frame() override;
  ENGINE_CLASS(FacingCameraAndUpDown, engine::Component, (), (), ())
};

// Turns about the world vertical at 100 degrees per second.
class Rotate : public engine::Component {
 public:
  engine::Vec3 angle{0};

 protected:
  void FirstFrame() override;
  void Frame() override;
  ENGINE_CLASS(Rotate, engine::Component, (), (), ())
};

// Moves a camera closer on narrower screens: to fullHDDistance below 17:9, to squareDistance below 14:9.
class AutoAdjustCamera : public engine::Component {
 public:
  float fullHDDistance = 0;
  float squareDistance = 0;

 protected:
  void Enabled() override;
  ENGINE_CLASS(AutoAdjustCamera, engine::Component, (fullHDDistance, squareDistance), (), ())
};

// A tool that mirrors objects: Get lists the children, Reverse negates their x scale.
class ReverseObject : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> listobj;
  void Get();
  void Reverse();
  ENGINE_CLASS(ReverseObject, engine::Component, (listobj, Get, Reverse), (), ())
};

// A marker; it does nothing.
class Shake : public engine::Component {
  ENGINE_CLASS_NOFIELDS(Shake, engine::Component)
};

}  // namespace game
