#pragma once
// The card keypad: the player types the amount to charge (on its keys or a keyboard),
// and OK checks it against the total, rounded to cents.

#include <string>

#include "engine/ui/Text.h"
#include "game/checkout/PanelSlide.h"

namespace game {

class CashierTable;

class CreditCardBoard : public PanelSlide {
 public:
  engine::Ref<CashierTable> cashierTable;
  engine::Ref<engine::Text> price;
  std::string valueString;

  void AddValue(const std::string& digit);
  void UpdateValue();
  void DeleteDigit();
  void OK();
  // The typed text as a number in the invariant form, where a comma groups digits; false when it is none.
  static bool ParseAmount(const std::string& text, float& value);

 protected:
  void Enabled() override;
  void Frame() override;

  ENGINE_CLASS(CreditCardBoard, PanelSlide, (cashierTable, price, valueString, UpdateValue, DeleteDigit, OK), (), ())
};

}  // namespace game
