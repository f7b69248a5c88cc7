/*
 * Moves paid orders from a queue to boxes in the scene. Frame takes one order and, a frame later,
 * hands it to Deliver, whose routine spawns a package every half second. Frame does not wait for
 * that routine, so several orders can unload at once. PendingOrders gathers what is still owed
 * from the queue, currentOrder and unloading_.
 */
#include "game/delivery/Deliverer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/analytics/TrackerManager.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
TrackerManager* Tracker() { return TrackerManager::instance.TryGet(); }
}  // namespace

void Deliverer::AddOders(const std::vector<Order>& oders, bool tracking) {
  for (const Order& order : oders) {
    orders.push_back(order);
    if (!tracking) continue;
    if (TrackerManager* tracker = Tracker())
      tracker->TrackOrderProduct(std::to_string(order.itemDataindex), static_cast<int>(order.GetItemData().type),
                                 order.Price(), order.amount);
  }
}

// An order is taken in one frame and delivered in the next.
void Deliverer::Frame() {
  if (delivering) {
    delivering = false;
    // Emptied before Deliver runs, so PendingOrders never finds the order both here and in
    // unloading_.
    if (std::optional<Order> order = std::exchange(currentOrder, std::nullopt)) Deliver(*order);
  } else if (!orders.empty()) {
    currentOrder = orders.front();
    orders.pop_front();
    skipped = skippedRW = false;
    if (++orderIndex == kOrderIndexWrap) orderIndex = 0;
    delivering = true;
  }
}

void Deliverer::Deliver(const Order& order) {
  // The routine counts this shared copy down, and PendingOrders reads the same count through
  // unloading_.
  auto left = std::make_shared<Order>(order);
  unloading_.push_back(left);
  engine::StartRoutine(*this, IE_SpawnPackages(left));
  Notification::Show(LocalizationStringManager::Get().packageDelivered, Notification::kInfo);
}

engine::Routine Deliverer::IE_SpawnPackages(std::shared_ptr<Order> left) {
  SceneReferences& scene = SceneReferences::Get();
  ItemSO& product = left->GetItemData();
  while (left->amount > 0) {
    scene.itemBoxFactory->SpawnBox(product);
    StoreDatabase& store = *scene.storeDatabase;
    // Level 3 gives 30, raised to 50; level 12 gives 120; level 2000 is capped at 10000.
    store.AddExp(std::clamp(store.storeLevel * kExpPerLevel, kMinExp, kMaxExp));
    // Counted down before the event, so a listener asking for PendingOrders does not see the
    // spawned package as owed.
    --left->amount;
    delivered.Invoke(product.type);
    co_await engine::WaitSeconds{kPackageInterval};
  }
  std::erase(unloading_, left);
  if (TrackerManager* tracker = Tracker())
    tracker->TrackDelivery(std::to_string(left->itemDataindex), skipped, skippedRW);
}

std::vector<Order> Deliverer::PendingOrders() const {
  std::vector<Order> pending;
  // After its last box an order stays listed with amount 0 for one more interval.
  for (const auto& left : unloading_)
    if (left->amount > 0) pending.push_back(*left);
  if (currentOrder) pending.push_back(*currentOrder);
  pending.insert(pending.end(), orders.begin(), orders.end());
  return pending;
}

}  // namespace game
