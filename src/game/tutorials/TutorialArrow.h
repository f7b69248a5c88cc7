#pragma once
// The arrow over a tutorial step's target: it bobs up and down and faces the camera.

#include "engine/scene/World.h"

namespace game {

class TutorialArrow : public engine::Component {
 public:
  float originalY = 0;
  engine::Ref<engine::Transform> mainCamera;

 protected:
  void FirstFrame() override;
  void Frame() override;

  ENGINE_CLASS(TutorialArrow, engine::Component, (originalY, mainCamera), (), ())
};

}  // namespace game
