/*
 * Follows a toggle by setting the alpha of two canvas groups to opposite values. The first frame
 * finds the groups, subscribes to the toggle and shows its present state without the squash or
 * sound that a change brings.
 */
#include "game/settings/ToggleSwap.h"

#include "engine/async/Tween.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
constexpr float kSquash = 0.8f;
constexpr float kSquashSeconds = 0.1f;
}  // namespace

engine::CanvasGroup* ToggleSwap::GroupOf(const engine::Image* image) {
  return image ? image->GetComponent<engine::CanvasGroup>() : nullptr;
}

void ToggleSwap::FirstFrame() {
  // Read before a squash can run, as the squash returns to this value.
  originalScale = GetTransform().LocalScale().x;
  if (!toggle) toggle = GetComponent<engine::Toggle>();
  backgroundGroup_ = GroupOf(background.TryGet());
  foregroundGroup_ = GroupOf(foreground.TryGet());
  if (engine::Toggle* control = toggle.TryGet()) {
    control->onValueChanged.AddListener(engine::Bind<&ToggleSwap::OnValueChanged>(this));
    Show(control->IsOn());
  }
}

void ToggleSwap::Show(bool on) {
  if (engine::CanvasGroup* group = backgroundGroup_.TryGet()) SetCanvasGroupAlpha(*group, on ? 0.0f : 1.0f);
  if (engine::CanvasGroup* group = foregroundGroup_.TryGet()) SetCanvasGroupAlpha(*group, on ? 1.0f : 0.0f);
}

void ToggleSwap::OnValueChanged(bool on) {
  Show(on);
  engine::tween::Scale(GetTransform(), kSquash * originalScale, kSquashSeconds).SetUnscaled();
  // Delayed by the length of the first tween, so the two follow each other: a scale of 1 reaches
  // 0.8 at 0.1 s and is back at 0.2 s.
  engine::tween::Scale(GetTransform(), originalScale, kSquashSeconds).SetDelay(kSquashSeconds).SetUnscaled();
  if (AudioManager* audio = AudioManager::Find()) audio->PlayAtPlayer(audio->mouseClickSound);
}

}  // namespace game
