/*
 * Tries the shop's props in the running game: the open/closed sign, the volume that returns fallen
 * things, and the name sign. For the two signs a test turns the camera, makes sure the player
 * points at the sign, and then taps the screen's centre, so the HUD's hint and the sign's reaction
 * are checked along the same path a player takes. The fallen carton needs no player, just time for
 * physics to run.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFixture.h"
#include "game/customers/GameManager.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/UIManager.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/props/StoreBoard.h"
#include "game/props/StoreName.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec3;

class PropsTest : public testing::GameTest {
 protected:
  // Angles are taken from where the eye is now, so a player who has just been moved needs a few
  // frames before this call.
  void LookAt(Vec3 target) {
    engine::Transform& eye = SceneReferences::Get().mainCam->GetTransform();
    Vec3 d = target - eye.Position();
    auto& look = *SceneReferences::Get().player->GetComponent<CameraController>();
    look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    Frames(2);
  }
  static float Yaw(const engine::Transform& t) { return t.LocalEulerAngles().y; }
};

TEST_F(PropsTest, TheDoorSignOpensAndClosesTheStoreAndTurnsWithIt) {
  StoreBoard& sign = *StoreBoard::Instance;
  GameManager& customers = *SceneReferences::Get().gameManager;
  EXPECT_FALSE(sign.isStoreOpen);
  EXPECT_FALSE(customers.autoSpawn);
  LookAt(sign.GetTransform().Position());
  // The tap below acts on what the player points at, so the test stops here if the aim missed.
  ASSERT_EQ(SceneReferences::Get().player->pointingObject.TryGet(), &sign);
  EXPECT_EQ(UIManager::Instance().imginteractionBtn->GetText(), UIManager::Instance().spOpen);
  Tap(Centre());
  Seconds(0.6f);
  EXPECT_TRUE(sign.isStoreOpen);
  EXPECT_TRUE(customers.autoSpawn);
  // Open and closed lie half a turn apart, 270 and 90 degrees; the wait before each check gives
  // the sign time to turn.
  EXPECT_NEAR(Yaw(sign.GetTransform()), 270, 0.5f);
  EXPECT_EQ(UIManager::Instance().imginteractionBtn->GetText(), UIManager::Instance().spClose);
  Press(engine::Key::Q);
  Seconds(0.6f);
  EXPECT_FALSE(sign.isStoreOpen);
  EXPECT_FALSE(customers.autoSpawn);
  EXPECT_NEAR(Yaw(sign.GetTransform()), 90, 0.5f);
  EXPECT_EQ(sign.count, 2);
  // Opening and closing each count as one toggle: 2 so far and 13 more make 15, where the count
  // returns to 0.
  for (int i = 0; i < 13; ++i) sign.ToggleStore();
  EXPECT_EQ(sign.count, 0) << "the fifteenth toggle asks the interstitial slot and starts again";
}

TEST_F(PropsTest, AnythingThatFallsOntoTheCatchVolumeComesBackAtTheDeliverySpot) {
  // A bare node with a collider and a body, not an item box, shows that the return does not depend
  // on game components.
  engine::Node& lost = engine::Node::Create("lost carton");
  lost.GetTransform().SetPosition({2, -2, 5});
  lost.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(Vec3(0.3f)); });
  lost.AddComponent<engine::Rigidbody>();
  Seconds(1);
  Vec3 spot = SceneReferences::Get().deliverer->spawnPoint->Position();
  // The carton started at -2 and can only fall from there, so a height above -1 means that it was
  // moved.
  EXPECT_GT(lost.GetTransform().Position().y, -1) << "it came back up";
  EXPECT_NEAR(lost.GetTransform().Position().x, spot.x, 0.2f);
  EXPECT_NEAR(lost.GetTransform().Position().z, spot.z, 0.2f);
}

TEST_F(PropsTest, TheNameSignShowsItsHandHintAndATapOpensTheRenameDialog) {
  StoreName& sign = *world->FindFirst<StoreName>();
  // Out on the pavement, in front of the shop.
  Vec3 outside = sign.GetTransform().Position() + Vec3(3, 0, 0);
  SceneReferences::Get().player->GetTransform().SetPosition({outside.x, 0, outside.z});
  Frames(2);
  LookAt(sign.GetTransform().Position());
  ASSERT_EQ(SceneReferences::Get().player->pointingObject.TryGet(), &sign);
  UIManager& hud = UIManager::Instance();
  EXPECT_EQ(hud.imginteractionBtn->GetText(), hud.sphand);
  // The expected text comes from the string table, so the check does not depend on the wording.
  EXPECT_EQ(hud.interactHint->GetComponentInChildren<engine::Text>(true)->GetText(),
            engine::localization::Get("Messages", "storeNameString"));
  engine::Node& dialog = SceneReferences::Get().changeStoreName->GetNode();
  ASSERT_FALSE(dialog.ActiveSelf());
  Tap(Centre());
  EXPECT_TRUE(dialog.ActiveSelf()) << "a tap opens the rename dialog";
}

}  // namespace
}  // namespace game
