#pragma once
// The HUD bar of the store's cash, energy and level with experience, counting
// towards new values once per physics step.

#include "engine/async/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizedText;

class InfoBar : public engine::Component {
 public:
  engine::Ref<engine::Text> cash, energy;
  // The "delta" lines beside the balances while they count, and their labels.
  engine::Ref<engine::Node> addBarCash, addBarEnergy;
  engine::Ref<engine::Text> addBarCashValue, addBarEnergyValue;
  // The "+N" experience line (faded, never deactivated).
  engine::Ref<engine::Text> expAdd;
  // The experience towards the next level.
  engine::Ref<engine::Image> expFill;
  // The level label; its argument 0 is the store level.
  engine::Ref<LocalizedText> storeLevel;
  // The values shown now, and those being counted towards.
  float currentCash = 0;
  int currentEnergy = 0;
  float targetCash = 0;
  int targetEnergy = 0;
  engine::RoutineHandle addCashCor, addEnergyCor, expFillCor;

  // Shows the store's cash, at once or counting.
  void UpdateCash(bool instant);
  void UpdateEnergy(bool instant);
  void UpdateStoreLevel(int level, float exp, int added);

  // Steps of a cash count.
  static constexpr int kCashSteps = 20;

 private:
  engine::Routine IE_UpdateCash(float to);
  engine::Routine IE_UpdateEnergy(int to);
  engine::Routine IE_UpdateLevel(int added);
  void ShowCash() const;
  void ShowEnergy() const;

  ENGINE_CLASS(InfoBar, engine::Component,
               (cash, energy, addBarCash, addBarEnergy, addBarCashValue, addBarEnergyValue, expAdd, expFill, storeLevel,
                currentCash, currentEnergy, targetCash, targetEnergy),
               (), ())
};

}  // namespace game
