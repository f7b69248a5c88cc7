#include "game/store/SceneReferences.h"

#include "engine/input/Input.h"

namespace game {
namespace {
// The frame rate a scene starts with; the saved graphics setting replaces it at load.
constexpr int kStartFrameRate = 60;
}  // namespace

SceneReferences& SceneReferences::Get() {
  if (SceneReferences* s = instance.TryGet()) return *s;
  throw engine::NullReferenceError("the scene has no SceneReferences");
}

void SceneReferences::Created() {
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
  GetWorld().App().targetFrameRate = kStartFrameRate;
}

// Space hides and shows the HUD (a developer key).
void SceneReferences::Frame() {
  if (!engine::input::Get().GetKeyDown(engine::Key::Space)) return;
  if (auto* hud = dynamic_cast<engine::Component*>(engine::objects::Find(uiManager.Id()))) {
    hud->GetNode().SetActive(activeUI);
    activeUI = !activeUI;
  }
}

}  // namespace game
