#include "content/Billboard.h"

#include "engine/render/Camera.h"

namespace content {

// A world canvas reads from behind its forward axis: it looks the way the camera looks at it.
void Billboard::AfterFrame() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vec3 away = GetTransform().Position() - camera->GetTransform().Position();
  away.y = 0;
  if (glm::length(away) > 1e-3f) GetTransform().SetRotation(engine::LookRotation(away));
}

}  // namespace content
