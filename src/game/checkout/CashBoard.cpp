/*
 * Passes the drawer's button presses on to the cashier table, which must be set beforehand.
 */
#include "game/checkout/CashBoard.h"

#include "game/checkout/CashierTable.h"

namespace game {

void CashBoard::AddMoney(float amount) { cashierTable->UpdateMoney(amount, false); }
void CashBoard::ResetValue() { cashierTable->ResetGiveMoney(); }
void CashBoard::OK() { cashierTable->ProcessPayment(); }

}  // namespace game
