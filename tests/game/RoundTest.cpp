#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Joystick.h"
#include "game/GameFixture.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/player/InputManager.h"
#include "game/player/Pickable.h"
#include "game/player/Player.h"
#include "game/pricing/SetPrice.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/settings/SettingManager.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// A player's round through touches alone: walk with the joystick, look with drags,
// pick a carton up, throw it into the bin, open the shop at the door sign, switch
// the music off in the settings and set a price at a stocked shelf.
class RoundTest : public testing::GameTest {
 protected:
  Player& player() const { return *SceneReferences::Get().player; }
  engine::Transform& eye() const { return SceneReferences::Get().mainCam->GetTransform(); }
  Vec2 JoystickCentre() const { return ScreenPointOf(InputManager::instance->joystickMove->GetNode()); }

  // Pushes the joystick towards `direction` (screen axes) for `seconds`.
  void Walk(Vec2 direction, float seconds) {
    Vec2 at = JoystickCentre();
    input().PointerDown(5, at);
    Frames(1);
    input().PointerMove(5, at + direction * 140.0f);
    Seconds(seconds);
    input().PointerUp(5, at + direction * 140.0f);
    Frames(1);
  }
  // Drags across the look panel until the crosshair points at `target`, one small step a frame.
  // A finger that lifts where it went down is a tap, which would use what the crosshair points at,
  // so there is no drag at all when the crosshair is already there.
  void TurnTowards(Vec3 target) {
    auto aimError = [&] {
      Vec3 local = glm::inverse(eye().Rotation()) * (target - eye().Position());
      return Vec2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z)));
    };
    if (glm::length(aimError()) < 0.01f) return;
    Vec2 at = Centre() + Vec2(300, 0);
    input().PointerDown(6, at);
    Frames(1);
    for (int i = 0; i < 600; ++i) {
      Vec2 error = aimError();
      if (glm::length(error) < 0.01f) break;
      at += Vec2(engine::mathf::Clamp(error.x * 60, -6.0f, 6.0f), engine::mathf::Clamp(error.y * 60, -6.0f, 6.0f));
      input().PointerMove(6, at);
      Frames(1);
    }
    input().PointerUp(6, at);
    Seconds(0.3f);
  }
  // Turns towards a spot and walks there with the joystick until it is `metres` away.
  void Approach(Vec3 target, float metres) {
    for (int i = 0; i < 60; ++i) {
      Vec3 feet = player().GetTransform().Position();
      if (glm::length(Vec2(target.x - feet.x, target.z - feet.z)) < metres) return;
      TurnTowards({target.x, eye().Position().y, target.z});
      Walk({0, 1}, 0.1f);
    }
  }
  Pickable& Carton(Vec3 at) {
    engine::Node& node = engine::Node::Create("carton");
    node.SetLayer(engine::layers::NameToLayer("Pickable"));
    node.GetTransform().SetPosition(at);
    node.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(Vec3(0.3f)); });
    node.AddComponent<engine::Rigidbody>();
    return node.AddComponent<Pickable>();
  }
};

TEST_F(RoundTest, APlayerWalksLooksCarriesThrowsAwayOpensTheShopMutesTheMusicAndSetsAPrice) {
  // A wall shelf in the hall with a few tees on its first area.
  engine::Node& shelf =
      engine::assets::Find<ItemSO>("OakWallShelf")->Spawn1({-3, 0, -3.6f}, engine::EulerToQuat({0, 180, 0}));
  Frames(2);
  std::vector<ItemArea*> areas;
  shelf.GetComponentsInChildren<ItemArea>(areas);
  ItemArea* area = areas.front();
  engine::Node& delivered =
      engine::assets::Find<ItemSO>("CloudcottonTee")->Spawn({-3, 0.3f, -1.5f}, engine::QuatIdentity());
  Frames(1);
  ItemBox& box = *delivered.GetComponent<ItemBox>();
  for (int i = 0; i < 3; ++i) {
    Item& item = *box.itemList.back();
    box.itemList.pop_back();
    ASSERT_TRUE(area->DisplayItem(item));
  }
  engine::Destroy(delivered);

  TrashBin& bin = *world->FindFirst<TrashBin>();
  Vec3 binAt = bin.GetTransform().Position();
  Pickable& carton = Carton(binAt + Vec3(-2.2f, 0.15f, -0.6f));
  engine::Ref<Pickable> cartonRef(carton);
  Frames(30);

  // Over to the carton, which lies between the player and the bin.
  Vec3 start = player().GetTransform().Position();
  Approach(carton.GetTransform().Position(), 1.6f);
  EXPECT_GT(glm::length(player().GetTransform().Position() - start), 1) << "the joystick walked the player";
  TurnTowards(carton.GetTransform().Position());
  ASSERT_EQ(player().pointingObject.TryGet(), &carton);
  Tap(Centre());
  ASSERT_EQ(player().pickupObject.TryGet(), &carton);

  Approach(binAt, 1.8f);
  TurnTowards(binAt + Vec3(0, 0.5f, 0));
  ASSERT_EQ(carton.trashBin.TryGet(), &bin) << "close enough to aim at the bin";
  TapNode(player().throwBtn->GetNode());
  Seconds(1);
  EXPECT_FALSE(cartonRef);

  StoreBoard& sign = *StoreBoard::Instance;
  Approach(sign.GetTransform().Position(), 1.8f);
  TurnTowards(sign.GetTransform().Position());
  ASSERT_EQ(player().pointingObject.TryGet(), &sign);
  Tap(Centre());
  EXPECT_TRUE(sign.isStoreOpen);

  SettingManager& settings = *SceneReferences::Get().settingManager;
  TapNode(*UIManager::Instance().overlay->GetNode().FindChild("settings button"));
  Seconds(0.6f);
  TapNode(settings.musicSwitch->GetNode());
  EXPECT_FALSE(settings.music());
  TapNode(*settings.GetNode().FindChild("buttons")->FindChild("close"));
  Seconds(0.6f);
  EXPECT_FALSE(settings.GetNode().ActiveSelf());

  // At the stocked shelf: price mode, a step up, and the price is set.
  Approach(area->GetTransform().Position(), 1.7f);
  TurnTowards(area->GetTransform().Position());
  engine::Node* setPrice = nullptr;
  for (const auto& ref : UIManager::Instance().interactionButtons)
    if (ref->text->GetText() == LocalizationStringManager::Get().setPriceString.Text()) setPrice = &ref->GetNode();
  ASSERT_NE(setPrice, nullptr);
  TapNode(*setPrice);
  Frames(2);
  SetPrice& editor = *area->changePriceCam->GetComponentInChildren<SetPrice>(true);
  float before = editor.currentPrice;

  TapNode(*editor.GetNode().FindChild("panel")->FindChild("+1.0"));
  TapNode(*editor.GetNode().FindChild("panel")->FindChild("confirm"));
  EXPECT_FLOAT_EQ(area->itemData->price, before + 1);
  EXPECT_TRUE(area->itemData->userSetPriced);
}

}  // namespace
}  // namespace game
