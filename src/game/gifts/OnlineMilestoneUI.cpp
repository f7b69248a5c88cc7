/*
 * Runs one milestone's cell by comparing the online time with the milestone's own in every frame.
 * Until it is reached the cell counts down; the first frame after that recolours it and has the
 * screen redraw its bar. A tap is either refused with a notice or handed to the screen, and the
 * claim comes back through the milestone's `onClaim` event, which sets the mark.
 */
#include "game/gifts/OnlineMilestoneUI.h"

#include "engine/locale/Localization.h"
#include "game/gifts/OnlineGift.h"
#include "game/gifts/OnlineGiftUI.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIMotion.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
// Without a gift object the time is 0, so a milestone with minutes above 0 stays unreached.
float OnlineTime() {
  OnlineGift* gift = SceneReferences::Get().onlineGift.TryGet();
  return gift ? gift->OnlineTime() : 0;
}
}  // namespace

bool OnlineMilestoneUI::Reached() const { return OnlineTime() >= data->GetTime(); }

void OnlineMilestoneUI::SetWiggle(bool on) {
  if (UIShake* shake = uIShake.TryGet()) shake->SetEnabled(on);
}

void OnlineMilestoneUI::FirstFrame() {
  if (!onlineGiftUI) onlineGiftUI = GetComponentInParent<OnlineGiftUI>();
  if (!uIShake) uIShake = GetComponentInParent<UIShake>();
  SetWiggle(false);
  // A claim loaded from the save raises no event, so the mark is set here; later claims come
  // through the subscription below.
  if (data->Claimed()) OnClaim();
  data->onClaim.Add(engine::Bind<&OnlineMilestoneUI::OnClaim>(this));
}

void OnlineMilestoneUI::Frame() {
  if (hiding) return;
  engine::Text* text = timeText.TryGet();
  if (!Reached()) {
    if (text) text->SetText(OnlineGift::Countdown(data->GetTime() - OnlineTime()));
    return;
  }
  if (text) text->SetText(engine::localization::Get("Literals", kTapToClaim));
  // Set in each frame, so the cell keeps wiggling while the reward waits and stays still once it
  // is claimed.
  SetWiggle(!data->Claimed());
  // Lets the tint and the redraw happen once; without it each frame would start new tweens.
  if (changedColor) return;
  changedColor = true;
  if (engine::Image* image = bg.TryGet()) TintTo(*image, availableColor, kColorSeconds).SetUnscaled();
  if (OnlineGiftUI* screen = onlineGiftUI.TryGet()) screen->UpdateVisual();
}

void OnlineMilestoneUI::OnClaim() {
  if (engine::Node* mark = claimed.TryGet()) mark->SetActive(true);
  SetWiggle(false);
}

void OnlineMilestoneUI::OnClick() {
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  // Asked before the time, so a claimed milestone gets its own message whatever the clock says.
  if (data->Claimed()) return Notification::Show(messages.alreadyClaimed, Notification::kRefusal);
  if (!Reached()) return Notification::Show(messages.pleaseCombackLater, Notification::kRefusal);
  if (OnlineGiftUI* screen = onlineGiftUI.TryGet(); screen && !hiding) screen->OnClaimOpen(*this);
}

void OnlineMilestoneUI::HideUI() {
  hiding = true;
  if (engine::Image* image = bg.TryGet()) Fade(*image, 0, kHideSeconds).SetUnscaled();
  if (engine::Text* text = timeText.TryGet()) Fade(*text, 0, kHideSeconds).SetUnscaled();
  if (engine::Image* image = line.TryGet()) Fade(*image, 0, kHideSeconds).SetUnscaled();
  // Frame returns early from now on, so nothing else would stop a wiggle already running.
  SetWiggle(false);
  for (const auto& value : {value1, value2})
    if (engine::Text* text = value.TryGet()) TintTo(*text, engine::Color::White(), kWhiteSeconds).SetUnscaled();
}

}  // namespace game
