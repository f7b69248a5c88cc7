/*
 * Turns the developer panel's buttons into calls on CheatManager. A button for an amount opens the
 * shared keypad with a handler; the typed number arrives there later as a float, is checked and
 * rounded, and is then passed on. Opening and closing run three tweens for scale, position and
 * fade, and the node is switched off once the closing scale tween completes.
 */
#include "game/developer/CheatPanel.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/developer/CheatManager.h"
#include "game/hud/Fade.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/save/DataManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
CheatManager& Cheats() { return *SceneReferences::Get().cheatManager; }

// A typed number rounded half to even to a whole one; none when it does not fit an int.
std::optional<int> Whole(float value) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  float rounded = engine::mathf::RoundHalfEven(value, 0);
  // The upper bound is the negated minimum, 2147483648, which a float holds exactly. The largest
  // int, 2147483647, would round up to that same float, so the test is >=, and it must come before
  // the cast, which is undefined for a value out of range.
  if (!std::isfinite(rounded) || rounded < static_cast<float>(std::numeric_limits<int>::min()) ||
      rounded >= -static_cast<float>(std::numeric_limits<int>::min()))
    return std::nullopt;
  return static_cast<int>(rounded);
}
}  // namespace

void CheatPanel::Enabled() {
  engine::Transform& t = GetTransform();
  // The opening starts from nothing at the hidden position, even when a closing was cut short.
  t.SetLocalScale(engine::Vec3(0));
  t.SetPosition(hidePos->Position());
  if (engine::Node* button = cheatpay.TryGet()) button->SetActive(!DataManager::CheatPay());
  // Tweens of a closing still under way are stopped first, so that they do not work against the
  // new ones.
  KillTweens();
  // Unscaled tweens run on real time, so the panel still moves while the game's time is slowed or
  // stopped.
  scaleTween = engine::tween::Scale(t, 1, kMoveSeconds).SetUnscaled();
  moveTween = engine::tween::Move(t, showPos->Position(), kMoveSeconds).SetUnscaled();
  if (auto* group = GetNode().GetComponent<engine::CanvasGroup>())
    fadeTween = Fade(*group, 1, kMoveSeconds).SetUnscaled();
}

void CheatPanel::KillTweens() {
  scaleTween.Kill();
  moveTween.Kill();
  fadeTween.Kill();
}

void CheatPanel::Close() {
  KillTweens();
  engine::Transform& t = GetTransform();
  scaleTween =
      engine::tween::Scale(t, 0, kMoveSeconds).SetUnscaled().OnComplete([self = engine::Ref<CheatPanel>(this)] {
        if (self) self->Closed();
      });
  moveTween = engine::tween::Move(t, hidePos->Position(), kMoveSeconds).SetUnscaled();
  if (auto* group = GetNode().GetComponent<engine::CanvasGroup>())
    fadeTween = Fade(*group, 0, kMoveSeconds).SetUnscaled();
}

void CheatPanel::Closed() {
  GetNode().SetActive(false);
  AdsManager::ShowAdUnit({}, kCloseSetting);
}

// The keypad comes over the panel that asked for it.
void CheatPanel::Ask(engine::Callback<float> done, const char* prefix, const char* title) {
  NumpadKeyboard& keypad = *UIManager::Instance().numpadKeyboard;
  keypad.Init(std::move(done), prefix, title);
  keypad.GetTransform().SetAsLastSibling();
}

void CheatPanel::AddCash() { Ask(engine::Bind<&CheatPanel::OnCash>(this), "", "Cash: "); }
void CheatPanel::AddEnergy() { Ask(engine::Bind<&CheatPanel::OnEnergy>(this), "*", "Energy: "); }
void CheatPanel::AddExp() { Ask(engine::Bind<&CheatPanel::OnExp>(this), "^", "Exp: "); }
void CheatPanel::ModifyLevel() { Ask(engine::Bind<&CheatPanel::OnLevel>(this), "@", "Level: "); }
void CheatPanel::SpawnItem() { Ask(engine::Bind<&CheatPanel::OnItem>(this), "#", "ItemID"); }

void CheatPanel::OnCash(float value) {
  // Cash keeps its cents, unlike the whole-number handlers: 12.346 becomes 12.35. An infinite or
  // undefined number is dropped.
  if (std::isfinite(value)) Cheats().AddMoney(engine::mathf::RoundHalfEven(value, kMoneyDecimals));
}
void CheatPanel::OnEnergy(float value) {
  if (auto n = Whole(value)) Cheats().AddEnergy(*n);
}
void CheatPanel::OnExp(float value) {
  if (auto n = Whole(value)) Cheats().AddExp(*n);
}
void CheatPanel::OnLevel(float value) {
  if (auto n = Whole(value)) Cheats().SetLevel(*n);
}
void CheatPanel::OnItem(float value) {
  if (auto n = Whole(value)) Cheats().SpawnItemBox(*n);
}

// A length that is no whole number, or not above 0, leaves the day as it is.
void CheatPanel::SetTime() {
  DayNightCycleVipPro* cycle = DayNightCycleVipPro::TryInstance();
  if (!cycle) return;
  const std::string text = input ? input->GetText() : std::string();
  // An empty field restores 300 seconds; "600" sets 600, while "0" and "abc" change nothing.
  if (text.empty()) {
    cycle->dayDuration = kDefaultDayDuration;
    return;
  }
  int seconds = 0;
  if (engine::format::ParseInt(text, seconds) && seconds > 0) cycle->dayDuration = static_cast<float>(seconds);
}

void CheatPanel::ToggleFPS() { Cheats().ToggleFPS(); }
void CheatPanel::ToggleConsole() { Cheats().ToggleConsole(); }

// The flag is saved at once, and Enabled reads the setting to decide whether to show the button at
// the next opening.
void CheatPanel::CheatPay() {
  if (engine::Node* button = cheatpay.TryGet()) button->SetActive(false);
  if (DataManager* manager = DataManager::TryInstance()) {
    manager->data.cheatpay = true;
    manager->SaveData();
  }
}

}  // namespace game
