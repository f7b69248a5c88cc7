#pragma once
// The HUD tab of the checkout counter: the cash drawer for change and the card
// keypad. Only its opening is here; the payments come with the checkout.

#include "engine/scene/World.h"

namespace game {

class CashierTab : public engine::Component {
 public:
  engine::Ref<engine::Node> cashDrawer;
  engine::Ref<engine::Node> cardKeypad;

  // Shows the tab, then the cash drawer (isCash) or the card keypad.
  void OpenTab(bool isCash);

  ENGINE_CLASS(CashierTab, engine::Component, (cashDrawer, cardKeypad, OpenTab), (), ())
};

}  // namespace game
