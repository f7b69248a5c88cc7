#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Joystick.h"
#include "game/GameFixture.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/player/Pickable.h"
#include "game/player/Player.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// A player's round through touches alone: walk with the joystick, look with drags,
// pick a carton up, throw it into the bin, open the shop at the door sign and
// switch the music off in the settings.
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
  void TurnTowards(Vec3 target) {
    Vec2 at = Centre() + Vec2(300, 0);
    input().PointerDown(6, at);
    Frames(1);
    for (int i = 0; i < 600; ++i) {
      Vec3 local = glm::inverse(eye().Rotation()) * (target - eye().Position());
      Vec2 error(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z)));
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
    for (int i = 0; i < 20; ++i) {
      Vec3 feet = player().GetTransform().Position();
      if (glm::length(Vec2(target.x - feet.x, target.z - feet.z)) < metres) return;
      TurnTowards({target.x, eye().Position().y, target.z});
      Walk({0, 1}, 0.25f);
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

TEST_F(RoundTest, APlayerWalksLooksCarriesThrowsAwayOpensTheShopAndMutesTheMusic) {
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
}

}  // namespace
}  // namespace game
