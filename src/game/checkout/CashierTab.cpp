#include "game/checkout/CashierTab.h"

namespace game {

void CashierTab::OpenTab(bool isCash) {
  GetNode().SetActive(true);
  if (engine::Node* drawer = cashDrawer.TryGet()) drawer->SetActive(isCash);
  if (engine::Node* keypad = cardKeypad.TryGet()) keypad->SetActive(!isCash);
}

}  // namespace game
