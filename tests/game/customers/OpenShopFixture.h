#pragma once
// The real scene with stocked shelves and the shop open for customers, and the
// player's ways of working the counter by touch.

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Asset.h"
#include "game/GameFixture.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/GameManager.h"
#include "game/day/DaynightManager.h"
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
