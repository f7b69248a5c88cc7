#pragma once
// The checkout counter. Here so far: the scanning of the items laid out on it,
// which a tap on an item asks for; the queue, payment and the counter's camera
// work come with the counter itself.

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/player/Interactable.h"

namespace game {

class Item;
class InteractionButton;

class CashierTable : public Interactable {
 public:
  // The counter camera; active while the player works the counter.
  engine::Ref<engine::Node> cashierCam;
  // The running total on the counter's screen.
  engine::Ref<engine::Text> price;
  // The bag that scanned items go into.
  engine::Ref<engine::Transform> posBag;
  // Raised after the last item of the front customer is scanned.
  engine::Event<> onItemCheckoutDone;
  // A hired cashier works the counter.
  bool haveCashierNPC = false;
  float totalPrice = 0;
  int checkOutItemCount = 0;
  engine::Ref<InteractionButton> leave;
  // Seconds until the next scan is allowed.
  float checkoutCooldown = 0;
  // Items laid out and not yet scanned.
  std::vector<engine::Ref<Item>> readiedItem;

  // Scans one item into the bag and adds its price; false when the counter is not ready for it.
  bool CheckOutItem(Item& item);

 protected:
  void OnUpdate() override;

  ENGINE_CLASS(CashierTable, Interactable,
               (cashierCam, price, posBag, haveCashierNPC, totalPrice, checkOutItemCount, leave, checkoutCooldown,
                readiedItem),
               (), ())
};

}  // namespace game
