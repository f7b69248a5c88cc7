#pragma once
// The delivery of ordered goods: paid orders wait in a queue and are delivered one
// after another, each as boxes that appear one by one at the delivery spot.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "game/delivery/Order.h"
#include "game/store/ItemSO.h"

namespace game {

class Deliverer : public engine::Component {
 public:
  // The fallback spot for lost objects and for saved ones found below the world.
  engine::Ref<engine::Transform> spawnPoint;
  // The orders waiting.
  std::deque<Order> orders;
  // Once per delivered package, with the product's kind.
  engine::Event<ItemType> delivered;
  // An order was taken from the queue and is delivered on the next frame.
  bool delivering = false;
  // The order taken and not yet delivered.
  std::optional<Order> currentOrder;
  // Orders taken from the queue, counted from 1 to 49 and round to 0 at 50.
  int orderIndex = 0;
  bool skipped = false;
  bool skippedRW = false;

  static constexpr int kOrderIndexWrap = 50;
  static constexpr float kPackageInterval = 0.5f;
  // The experience of one package: the store level times kExpPerLevel, within these bounds.
  static constexpr int kExpPerLevel = 10, kMinExp = 50, kMaxExp = 10000;

  // Queues the orders in their order; `tracking` reports each (a purchase, not a load).
  void AddOders(const std::vector<Order>& oders, bool tracking);
  // Starts the order's boxes and tells the player.
  void Deliver(const Order& order);
  // Every package paid for and not yet spawned, as orders: the packages still to come
  // of the orders being unloaded, the order being taken, then the queue.
  std::vector<Order> PendingOrders() const;

 protected:
  void Frame() override;

 private:
  // Spawns the packages that `left` counts, one every kPackageInterval.
  engine::Routine IE_SpawnPackages(std::shared_ptr<Order> left);

  std::vector<std::shared_ptr<Order>> unloading_;

  ENGINE_CLASS(Deliverer, engine::Component,
               (spawnPoint, orders, delivering, currentOrder, orderIndex, skipped, skippedRW), (), ())
};

}  // namespace game
