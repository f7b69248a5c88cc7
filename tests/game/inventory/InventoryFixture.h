#pragma once
// The real scene with the store's starting props, and the moves a player makes
// with them: standing somewhere, looking at something, tapping it or a button.

#include <cmath>
#include <string>

#include "content/ShopLayout.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFixture.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/Fridge.h"
#include "game/inventory/ItemBox.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game::testing {

class InventoryTest : public GameTest {
 protected:
  Player& player() const { return *SceneReferences::Get().player; }
  StoreDatabase& store() const { return *SceneReferences::Get().storeDatabase; }
  ItemBoxFactory& factory() const { return *SceneReferences::Get().itemBoxFactory; }
  engine::Transform& eye() const { return SceneReferences::Get().mainCam->GetTransform(); }
  static ItemSO& Product(const std::string& name) { return *engine::assets::Find<ItemSO>(name); }

  // As the first session's tutorial does: the starting shelf, and a box of 12 tees at its spot.
  void SpawnStartingProps() {
    shelf =
        &Furniture("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y);
    const auto& spot = content::shop::kStartingBox;
    box = dynamic_cast<ItemBox*>(
        factory().SpawnBox(&Product("CloudcottonTee"), BoxType::BoxTshirt, spot.position, spot.rotation, 12));
    Seconds(1);
  }
  // A standing piece of furniture of the catalogue.
  Container& Furniture(const std::string& name, engine::Vec3 at, float yaw) {
    auto* prefab = engine::resources::Load<engine::Node>("container/" + name);
    Container& piece = *world->Instantiate(*prefab, at, engine::EulerToQuat({0, yaw, 0})).GetComponent<Container>();
    piece.Body().SetKinematic(true);
    Frames(2);
    return piece;
  }
  // A new unit of the product, lying on the floor.
  Item& Unit(ItemSO& product) {
    Item& unit = *world->Instantiate(product.itemPrefab.Get(), engine::Vec3(0, 0.1f, 0), engine::QuatIdentity())
                      .GetComponent<Item>();
    Frames(1);
    return unit;
  }

  // Stands the player at a place on the floor.
  void StandAt(engine::Vec3 feet) {
    feet.y = 0;
    player().GetTransform().SetPosition(feet);
    if (auto* body = player().GetComponent<engine::Rigidbody>()) body->SetPosition(feet);
    Frames(2);
  }
  // Stands the player `distance` in front of a point, on the line from `from` to it, and looks at it.
  void Approach(engine::Vec3 target, engine::Vec3 from, float distance) {
    engine::Vec3 way = engine::SafeNormalize(engine::Vec3(target.x - from.x, 0, target.z - from.z));
    StandAt(target - way * distance);
    LookAt(target);
  }
  // Turns the look to a point, as a drag on the look panel does.
  void LookAt(engine::Vec3 target) {
    for (int settle = 0; settle < 2; ++settle) {
      engine::Vec3 d = target - eye().Position();
      auto& look = *player().GetComponent<CameraController>();
      look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
      look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
      Frames(20);
    }
  }
  void TapButton(const engine::Ref<InteractionButton>& button) {
    ASSERT_TRUE(button) << "the button is not there";
    TapNode(button->GetNode());
  }
  std::string Notice() const { return UIManager::Instance().notification->notiText->GetText(); }
  static std::string Message(const char* key) { return engine::LocalizedString("Messages", key).Text(); }

  Container* shelf = nullptr;
  ItemBox* box = nullptr;
};

}  // namespace game::testing
