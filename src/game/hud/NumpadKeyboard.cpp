/*
 * Collects typed characters as text and hands the parsed number to a callback when OK is pressed.
 * Init stores the callback and prefix and activates the node; Enabled then clears the text and
 * slides the panel in. On-screen and keyboard input use the same methods, and a successful OK
 * deactivates the node.
 */
#include "game/hud/NumpadKeyboard.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/locale/Localization.h"
#include "game/hud/KeypadTyping.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"

namespace game {
namespace {
// The keypad slides in from this far below.
constexpr float kHiddenY = -1200;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kTitles = "Literals";
}  // namespace

void NumpadKeyboard::Init(engine::Callback<float> callback, std::string prefix, const std::string& titleText) {
  action = std::move(callback);
  currency = std::move(prefix);
  if (engine::Text* label = title.TryGet()) label->SetText(engine::localization::Get(kTitles, titleText));
  // Comes after the prefix is stored, because Enabled draws the empty value with it.
  GetNode().SetActive(true);
}

void NumpadKeyboard::Enabled() {
  valueString.clear();
  ShowValue();
  engine::Transform& panel = GetTransform();
  engine::Vec3 rest = panel.LocalPosition();
  // If the keypad reopens during its slide, the panel is still part of the way up. Completing the
  // slide first gives the true resting height; otherwise the halfway height would become the new
  // one.
  if (slide_) {
    slide_.Complete();
    rest = panel.LocalPosition();
  }
  panel.SetLocalPosition({rest.x, kHiddenY, rest.z});
  // On real time, so that it also opens over a paused game.
  slide_ = engine::tween::LocalMoveY(panel, rest.y, kSlideSeconds).SetUnscaled();
}

// Nothing is checked here; the text is first parsed in OK.
void NumpadKeyboard::AddValue(const std::string& digit) {
  valueString += digit;
  ShowValue();
}

void NumpadKeyboard::DeleteDigit() {
  if (valueString.empty()) return;
  valueString.pop_back();
  ShowValue();
}

void NumpadKeyboard::OK() {
  float number = 0;
  // On a refusal the keypad stays open with its text, so the entry can be corrected.
  if (!engine::format::ParseFloat(valueString, number) || !std::isfinite(number)) {
    Notification::Show(LocalizationStringManager::Get().syntaxError, Notification::kRefusal);
    return;
  }
  action(number);
  GetNode().SetActive(false);
}

void NumpadKeyboard::ShowValue() {
  if (engine::Text* label = value.TryGet()) label->SetText(currency + valueString);
}

// Digits typed in the same frame as Return are added before OK parses the text.
void NumpadKeyboard::Frame() { TakeTypedKeys(*this); }

}  // namespace game
