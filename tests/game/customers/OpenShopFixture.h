#pragma once
// The real scene with stocked shelves and the shop open for customers, and the
// player's ways of working the counter by touch.

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Asset.h"
#include "game/GameFixture.h"
#include "game/checkout/CashierTab.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/GameManager.h"
#include "game/day/DaynightManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game::testing {

class OpenShopTest : public GameTest {
 protected:
  SceneReferences& refs() const { return SceneReferences::Get(); }
  StoreDatabase& store() const { return *refs().storeDatabase; }
  CashierTable& counter() const { return *refs().cashierTable; }
  GameManager& customers() const { return *refs().gameManager; }
  Player& player() const { return *refs().player; }

  // A catalogue container standing at `at` turned by `yaw`, its first area holding `count` units of `product`.
  Container& StockedShelf(std::string_view container, engine::Vec3 at, float yaw, std::string_view product, int count) {
    ItemSO& shelf = *engine::assets::Find<ItemSO>(container);
    auto& placed = *shelf.Spawn1(at, engine::EulerToQuat({0, yaw, 0})).GetComponent<Container>();
    Frames(1);
    ItemSO& goods = *engine::assets::Find<ItemSO>(product);
    for (int i = 0; i < count; ++i) {
      auto& item = *goods.Spawn1(at + engine::Vec3(0, 1, 0), engine::QuatIdentity()).GetComponent<Item>();
      placed.itemAreas.front()->DisplayItem(item);
    }
    Seconds(1);
    return placed;
  }
  // The walking mesh is finished first, as it is long before a player opens the shop.
  void OpenShop() {
    engine::navigation::Get().BuildNow();
    customers().autoSpawn = true;
    Frames(1);
  }
  // Runs the game until the condition holds or `seconds` have passed; returns whether it held.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }
  // A customer set down at the counter with one unit of each product, as if it had shopped and queued.
  CustomerFSM& CustomerAtCounter(std::initializer_list<std::string_view> products) {
    engine::Transform& spot = *counter().queuePos.front();
    CustomerFSM& customer = world->Instantiate(*customers().npcPrefab.front(), spot.Position(), spot.Rotation());
    Frames(1);
    for (std::string_view product : products) {
      engine::Node& unit = engine::assets::Find<ItemSO>(product)->Spawn1(spot.Position(), engine::QuatIdentity());
      customer.collectedItems.emplace_back(*unit.GetComponent<Item>());
    }
    customer.UpdateQueue(counter().AddCustomerToQueue(customer));
    Frames(1);
    return customer;
  }
  CustomerFSM* AtCounter() const {
    return counter().customerReady && !counter().npcQueue.empty() ? counter().npcQueue.front().TryGet() : nullptr;
  }

  // Where a point of the world shows on the screen of the main camera.
  static engine::Vec2 OnScreen(engine::Vec3 world) {
    engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void TapWorld(engine::Vec3 world) { Tap(OnScreen(world), 0.05f); }
  void LookAt(engine::Vec3 target) {
    engine::Transform& eye = refs().mainCam->GetTransform();
    engine::Vec3 d = target - eye.Position();
    auto& look = *player().GetComponent<CameraController>();
    look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    Frames(2);
  }
  // Walks up to the counter (the test stands the player there) and taps it.
  void WorkTheCounter() {
    player().GetTransform().SetPosition({-7.0f, 0, -1.2f});
    Frames(2);
    LookAt(counter().GetTransform().Position() + engine::Vec3(0, 0.8f, 0));
    Tap(Centre(), 0.05f);
    Seconds(0.8f);
  }
  UIManager& hud() const { return *refs().uiManager; }
  engine::Node& Drawer() const { return *hud().cashierTab->cash; }
  engine::Node& Keypad() const { return *hud().cashierTab->card; }
  std::string Notice() const { return hud().notification->notiText->GetText(); }
  static engine::Node& Child(engine::Node& panel, std::string_view group, std::string_view name) {
    return *panel.FindChild(group)->FindChild(name);
  }
  // The next customer waits at the counter with every item laid out.
  CustomerFSM& NextCustomer() {
    EXPECT_TRUE(RunUntil(
        [&] { return AtCounter() && counter().readiedItem.size() == AtCounter()->collectedItems.size(); }, 120));
    return *AtCounter();
  }
  // Taps the drawer's notes and coins, largest first, until the change due is given.
  void GiveChange(float due) {
    const std::pair<int, const char*> values[] = {{5000, "$50"}, {2000, "$20"}, {1000, "$10"}, {500, "$5"}, {100, "$1"},
                                                  {50, "50¢"},   {25, "25¢"},   {10, "10¢"},   {5, "5¢"},   {1, "1¢"}};
    int cents = static_cast<int>(std::lround(due * 100));
    for (auto [value, name] : values)
      for (; cents >= value; cents -= value) TapNode(Child(Drawer(), value >= 100 ? "notes" : "coins", name));
  }
  // Taps the payment the customer holds out, once it can be taken, and waits for the panel to slide up.
  void TakePayment(engine::Node& payment) {
    Seconds(0.6f);
    TapWorld(payment.GetTransform().Position());
    Seconds(0.6f);
  }
  // Scans what the customer at the counter laid out, takes its payment and settles it, as the till asks.
  void Settle(CustomerFSM& customer) {
    ScanEverything();
    float total = counter().totalPrice;
    if (customer.card->ActiveSelf()) {
      TakePayment(*customer.card);
      for (char c : engine::format::Money(total)) TapNode(Child(Keypad(), "keys", std::string(1, c)));
      TapNode(*Keypad().FindChild("ok"));
    } else {
      TakePayment(*customer.cash);
      GiveChange(counter().receivedMoney - total);
      TapNode(*Drawer().FindChild("drawerDone"));
    }
    Seconds(0.5f);
  }
  // Taps every item laid out on the counter, one after another.
  void ScanEverything() {
    for (int i = 0; i < 20 && !counter().readiedItem.empty(); ++i) {
      Item* item = counter().readiedItem.front().TryGet();
      if (!item) break;
      TapWorld(item->itemCollider->GetTransform().Position());
      Seconds(0.25f);
    }
  }
};

}  // namespace game::testing
