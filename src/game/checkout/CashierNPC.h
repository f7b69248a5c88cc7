#pragma once
// The hired cashier behind the counter: it scans every customer's items, takes the
// payment and gives exactly the change due, while its working time lasts.

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class CashierTable;

class CashierNPC : public engine::Component {
 public:
  static constexpr float kScanDelay = 1.5f;
  // After the last scan: the hand goes out, the payment is taken, the change given, the sale closed.
  static constexpr float kReachDelay = 0.45f, kTakeDelay = 0.5f, kChangeDelay = 1, kCloseDelay = 0.5f;

  engine::Ref<CashierTable> cashierTable;
  engine::Ref<engine::Animator> animator;
  // The working time left, over the cashier's head.
  engine::Ref<engine::Text> headText;

  void OnCustomerReady();
  void OnItemScanDone();

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  engine::Routine IE_Scan();
  engine::Routine IE_TakePayment();
  void HandOut(bool out);

  ENGINE_CLASS(CashierNPC, engine::Component, (cashierTable, animator, headText, OnCustomerReady, OnItemScanDone), (),
               ())
};

}  // namespace game
