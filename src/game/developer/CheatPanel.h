#pragma once
// The hidden developer panel: cash, energy, experience, the level and boxes through
// the keypad, the day's length, the frame counter, the log console, and the switch
// that makes the checkout take any payment.

#include "engine/async/Tween.h"
#include "engine/ui/TextField.h"

namespace game {

class CheatPanel : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kDefaultDayDuration = 300;
  static constexpr int kMoneyDecimals = 2;
  static constexpr const char* kCloseSetting = "FA_CloseSetting";

  engine::Ref<engine::Node> cheatpay;
  engine::Ref<engine::Transform> hidePos, showPos;
  // The day's length in seconds; empty for the default.
  engine::Ref<engine::TextField> input;

  void AddCash();
  void AddEnergy();
  void AddExp();
  void ModifyLevel();
  void SpawnItem();
  void SetTime();
  void ToggleFPS();
  void ToggleConsole();
  void CheatPay();
  void Close();

 protected:
  void Enabled() override;

 private:
  void OnCash(float value);
  void OnEnergy(float value);
  void OnExp(float value);
  void OnLevel(float value);
  void OnItem(float value);
  void Ask(engine::Callback<float> done, const char* prefix, const char* title);
  void KillTweens();
  void Closed();

  engine::Tween scaleTween, moveTween, fadeTween;

  ENGINE_CLASS(CheatPanel, engine::Component,
               (cheatpay, hidePos, showPos, input, AddCash, AddEnergy, AddExp, ModifyLevel, SpawnItem, SetTime,
                ToggleFPS, ToggleConsole, CheatPay, Close),
               (), ())
};

}  // namespace game
