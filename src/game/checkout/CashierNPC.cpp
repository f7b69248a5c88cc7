/*
 * Works the counter in place of the player: the ready event leads to a delayed automatic scan, and
 * the scan-done event to taking the payment, giving change and closing the sale. The subscriptions
 * and haveCashierNPC are set on enabling and undone on disabling.
 */
#include "game/checkout/CashierNPC.h"

#include "game/checkout/CashierTable.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/customers/CustomerFSM.h"

namespace game {

void CashierNPC::Enabled() {
  CashierTable& counter = *cashierTable;
  counter.onCustomerReady.Add(engine::Bind<&CashierNPC::OnCustomerReady>(this));
  counter.onItemCheckoutDone.Add(engine::Bind<&CashierNPC::OnItemScanDone>(this));
  counter.haveCashierNPC = true;
  // A customer who was ready before this point raised the event with nobody listening, so the scan
  // is started by hand.
  if (counter.customerReady) OnCustomerReady();
}

void CashierNPC::Disabled() {
  CashierTable* counter = cashierTable.TryGet();
  // The counter may be gone first, and then there is nothing to unsubscribe from.
  if (!counter) return;
  counter->onCustomerReady.Remove(engine::Bind<&CashierNPC::OnCustomerReady>(this));
  counter->onItemCheckoutDone.Remove(engine::Bind<&CashierNPC::OnItemScanDone>(this));
  counter->haveCashierNPC = false;
}

void CashierNPC::OnCustomerReady() { engine::StartRoutine(*this, IE_Scan()); }
void CashierNPC::OnItemScanDone() { engine::StartRoutine(*this, IE_TakePayment()); }

engine::Routine CashierNPC::IE_Scan() {
  co_await engine::WaitSeconds{kScanDelay};
  cashierTable->AutoCheckout();
}

void CashierNPC::HandOut(bool out) {
  if (engine::Animator* a = animator.TryGet()) a->SetBool("HandMoney", out);
}

// Whichever of the cash and the card the customer shows is taken; the other ignores the call.
engine::Routine CashierNPC::IE_TakePayment() {
  co_await engine::WaitSeconds{kReachDelay};
  HandOut(true);
  co_await engine::WaitSeconds{kTakeDelay};
  HandOut(false);
  CashierTable& counter = *cashierTable;
  // The queue is read after the delays, so it may have become empty by now.
  if (!counter.npcQueue.empty())
    if (CustomerFSM* customer = counter.npcQueue.front().TryGet())
      for (const engine::Ref<engine::Node>& payment : {customer->cash, customer->card})
        if (auto* method = payment ? payment->GetComponent<MoneyReceiveMethod>() : nullptr) method->SendMethod();
  co_await engine::WaitSeconds{kChangeDelay};
  // With 20 received for 13.40, the change is 6.60; rounding removes the float residue of the
  // subtraction.
  cashierTable->UpdateMoney(engine::mathf::RoundHalfEven(cashierTable->receivedMoney - cashierTable->totalPrice, 2),
                            false);
  co_await engine::WaitSeconds{kCloseDelay};
  cashierTable->ProcessPayment();
}

}  // namespace game
