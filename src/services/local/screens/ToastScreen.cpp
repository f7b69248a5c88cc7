/*
 * Shows one message at a time and hides it when its countdown runs out. Show sets the text and
 * restarts the time, and Frame takes each frame's unscaled time off until nothing is left. There
 * is no queue, so the remaining seconds are the whole state of a toast.
 */
#include "services/local/screens/ToastScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/local/screens/ScreenKit.h"

namespace services::local {
namespace {

constexpr engine::Vec2 kPillSize{1100, 110};
constexpr float kPillRise = 120;  // from the foot of the screen
constexpr float kTextSize = 36;

}  // namespace

ToastScreen& ToastScreen::Build(engine::Canvas& overlay) {
  engine::RectTransform& layer = kit::Stretch("Toast", overlay.GetTransform());
  auto& screen = layer.GetNode().AddComponent<ToastScreen>();
  // Card turns raycasts off for its shadow but not for its plate, so the group covers the whole
  // layer.
  layer.GetNode().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  // The pill and its shadow show and hide together.
  engine::RectTransform& shown = kit::Stretch("Toast shown", layer);
  engine::RectTransform& pill =
      kit::Card("Toast pill", shown, {0.5f, 0}, kPillSize, kit::kCharcoal.WithAlpha(0.92f), {0, kPillRise});
  screen.text_ = &kit::Label(pill, "", kTextSize, kit::kPaper);
  screen.shown_ = &shown.GetNode();
  // Just the child is switched off; the layer that carries this component stays active.
  shown.GetNode().SetActive(false);
  return screen;
}

void ToastScreen::Show(std::string_view message, float seconds) {
  text_->SetText(std::string(message));
  // Overwritten, not added to: a 2 second toast that replaces one with 0.5 left stays for 2.
  secondsLeft_ = seconds;
  shown_->SetActive(true);
}

const std::string& ToastScreen::Message() const { return text_->GetText(); }

void ToastScreen::Frame() {
  // Keeps an idle screen from counting on below zero and hiding the pill again each frame.
  if (secondsLeft_ <= 0) return;
  secondsLeft_ -= GetWorld().GetTime().unscaledDeltaTime;
  if (secondsLeft_ <= 0) shown_->SetActive(false);
}

void ToastScreenView::Show(std::string_view message, float seconds) {
  if (ToastScreen* screen = screen_.TryGet())
    screen->Show(message, seconds);
  else
    engine::log::Messagef("toast: {}", message);
}

}  // namespace services::local
