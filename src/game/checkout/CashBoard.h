#pragma once
// The cash drawer: note and coin buttons give change, one takes it all back, and
// OK hands the payment to the counter. It slides up when it opens.

#include "game/checkout/PanelSlide.h"

namespace game {

class CashierTable;

class CashBoard : public PanelSlide {
 public:
  engine::Ref<CashierTable> cashierTable;

  void AddMoney(float amount);
  void ResetValue();
  void OK();

  ENGINE_CLASS(CashBoard, PanelSlide, (cashierTable, ResetValue, OK), (), ())
};

}  // namespace game
