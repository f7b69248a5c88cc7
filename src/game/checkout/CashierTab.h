#pragma once
// The HUD tab of the checkout counter, which holds the cash drawer for change and
// the card keypad; one of them shows while the tab is open.

#include "engine/scene/World.h"

namespace game {

class CashierTab : public engine::Component {
 public:
  // The cash drawer and the card keypad.
  engine::Ref<engine::Node> cash;
  engine::Ref<engine::Node> card;

  // Shows the tab, then the cash drawer (isCash) or the card keypad.
  void OpenTab(bool isCash);

 protected:
  // A hidden tab hides both panels, so the next opening slides one in afresh.
  void Disabled() override;

  ENGINE_CLASS(CashierTab, engine::Component, (cash, card, OpenTab), (), ())
};

}  // namespace game
