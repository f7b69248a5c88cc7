#include "game/tutorials/TutorialArrow.h"

#include "game/props/MarkerMotion.h"

namespace game {

void TutorialArrow::FirstFrame() {
  originalY = GetTransform().Position().y;
  mainCamera = MainCameraTransform();
  StartBobbing(GetTransform(), originalY);
}

// Only the turn about the vertical axis, so that the arrow keeps pointing down.
void TutorialArrow::Frame() {
  engine::Transform* camera = mainCamera.TryGet();
  if (!camera) return;
  engine::Vec3 at = camera->Position();
  at.y = GetTransform().Position().y;
  if (engine::mathf::IsFinite(at) && at != GetTransform().Position()) GetTransform().LookAt(at);
}

}  // namespace game
