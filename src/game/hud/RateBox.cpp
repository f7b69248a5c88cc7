/*
 * Opens the rate-us dialog by fading in its panel, blocking player input and filling in localized
 * texts.
 */
#include "game/hud/RateBox.h"

#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/player/InputManager.h"

namespace game {

void RateBox::OpenRateBox() {
  engine::CanvasGroup* group = panel.TryGet();
  if (rated || !group || group->GetNode().ActiveSelf()) return;
  // Zero alpha comes before activation, so the panel never shows opaque before its fade begins.
  group->SetAlpha(0);
  group->GetNode().SetActive(true);
  Fade(*group, 1, kFadeSeconds);
  if (InputManager* input = InputManager::instance.TryGet()) input->disableInput = true;
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  if (engine::Text* t = title.TryGet()) t->SetText(messages.ratingTitle.Text());
  if (engine::Text* d = des.TryGet()) d->SetText(messages.ratingDes.Text());
}

}  // namespace game
