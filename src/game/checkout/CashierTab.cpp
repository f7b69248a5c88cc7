/*
 * Switches the tab on with one panel active and the other off, so a second call while it is open
 * swaps the panels.
 */
#include "game/checkout/CashierTab.h"

namespace game {

void CashierTab::OpenTab(bool isCash) {
  GetNode().SetActive(true);
  if (engine::Node* drawer = cash.TryGet()) drawer->SetActive(isCash);
  if (engine::Node* keypad = card.TryGet()) keypad->SetActive(!isCash);
}

void CashierTab::Disabled() {
  for (const engine::Ref<engine::Node>& panel : {cash, card})
    if (engine::Node* p = panel.TryGet()) p->SetActive(false);
}

}  // namespace game
