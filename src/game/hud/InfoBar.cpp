/*
 * Reads cash and energy from the store database and brings the shown figures to them, either at
 * once or through a routine that redraws after each step. For both balances the target field holds
 * the last value asked for and the current field the one on screen, and an update that interrupts
 * a count first settles the old one. Level and experience are passed in by the caller and are
 * written directly, with a timed line for the gain.
 */
#include "game/hud/InfoBar.h"

#include <cmath>

#include "engine/core/Format.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/LocalizedText.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// A delta line stays this long after its count.
constexpr float kDeltaLinger = 1;
constexpr float kExpFadeIn = 0.3f, kExpShown = 1, kExpFadeOut = 1;

const StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

void InfoBar::UpdateCash(bool instant) {
  float to = Store().cash;
  // Compared with the target, not the shown value, so a repeated call during a count doesn't
  // restart it.
  if (targetCash == to) return;
  if (addCashCor) {
    addCashCor.Stop();
    // The old count is taken as finished, so the new delta covers the new change alone: a count
    // from 100 to 150 interrupted at 120 by a balance of 180 announces 30, not 60.
    currentCash = targetCash;
  }
  targetCash = to;
  if (!instant && GetNode().ActiveInHierarchy()) {
    addCashCor = engine::StartRoutine(*this, IE_UpdateCash(to));
  } else {
    currentCash = to;
    ShowCash();
  }
}

// Twenty steps, one a physics step; the last lands on the new cash even when a step
// is too small to change a large balance.
engine::Routine InfoBar::IE_UpdateCash(float to) {
  float difference = std::abs(to - currentCash);
  addBarCash->SetActive(true);
  addBarCashValue->SetText((to > currentCash ? "+ " : "- $") + engine::format::Money(difference));
  // From 100 to 150 this is 2.5 a step.
  float step = difference / kCashSteps;
  for (int i = 1; i <= kCashSteps; ++i) {
    co_await engine::WaitPhysicsStep{};
    currentCash = i == kCashSteps ? to : engine::mathf::MoveTowards(currentCash, to, step);
    ShowCash();
  }
  co_await engine::WaitSeconds{kDeltaLinger};
  addBarCash->SetActive(false);
}

void InfoBar::UpdateEnergy(bool instant) {
  int to = Store().energy;
  if (targetEnergy == to) return;
  if (addEnergyCor) {
    addEnergyCor.Stop();
    currentEnergy = targetEnergy;
  }
  targetEnergy = to;
  if (!instant && GetNode().ActiveInHierarchy()) {
    addEnergyCor = engine::StartRoutine(*this, IE_UpdateEnergy(to));
  } else {
    currentEnergy = to;
    ShowEnergy();
  }
}

engine::Routine InfoBar::IE_UpdateEnergy(int to) {
  int difference = to - currentEnergy;
  addBarEnergy->SetActive(true);
  addBarEnergyValue->SetText(difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference));
  // One unit a physics step, so a larger change takes longer: 10 to 7 shows "-3" and needs three
  // steps. Whole numbers meet the target exactly, which ends the loop.
  while (currentEnergy != to) {
    co_await engine::WaitPhysicsStep{};
    currentEnergy += currentEnergy < to ? 1 : -1;
    ShowEnergy();
  }
  co_await engine::WaitSeconds{kDeltaLinger};
  addBarEnergy->SetActive(false);
}

void InfoBar::UpdateStoreLevel(int level, float exp, int added) {
  if (LocalizedText* label = storeLevel.TryGet()) LocalizationStringManager::UpdateArgument(*label, level);
  if (engine::Image* fill = expFill.TryGet())
    fill->SetFillAmount(exp / static_cast<float>(level * StoreDatabase::kExpPerLevel));
  // The label and the fill are already up to date here; a hidden bar skips just the animated line.
  if (!GetNode().ActiveInHierarchy()) return;
  // Ends the previous line's wait, so that its fade-out can't start while the new line is showing.
  expFillCor.Stop();
  expFillCor = engine::StartRoutine(*this, IE_UpdateLevel(added));
}

engine::Routine InfoBar::IE_UpdateLevel(int added) {
  engine::Text& line = *expAdd;
  line.SetText("+" + std::to_string(added));
  Fade(line, 1, kExpFadeIn);
  // Fade returns at once, so the wait covers the fade-in as well as the time at full alpha, 1.3
  // seconds together.
  co_await engine::WaitSeconds{kExpFadeIn + kExpShown};
  Fade(line, 0, kExpFadeOut);
}

void InfoBar::ShowCash() const { cash->SetText(engine::format::Money(currentCash)); }

void InfoBar::ShowEnergy() const { energy->SetText(std::to_string(currentEnergy)); }

}  // namespace game
