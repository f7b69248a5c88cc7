#include "game/tutorials/TutorialArrow.h"

#include "engine/async/Tween.h"
#include "engine/render/Camera.h"
#include "game/store/SceneReferences.h"

namespace game {

void TutorialArrow::FirstFrame() {
  originalY = GetTransform().Position().y;
  if (engine::Camera* camera = SceneReferences::Get().mainCam.TryGet()) mainCamera = camera->GetTransform();
  engine::tween::MoveY(GetTransform(), originalY - kBob, kBobSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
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
