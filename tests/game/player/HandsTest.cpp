#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "game/GameFixture.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/player/CameraController.h"
#include "game/player/Pickable.h"
#include "game/player/Player.h"
#include "game/props/TrashBin.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec3;

class HandsTest : public testing::GameTest {
 protected:
  Player& player() const { return *SceneReferences::Get().player; }
  engine::Transform& eye() const { return SceneReferences::Get().mainCam->GetTransform(); }
  UIManager& hud() const { return UIManager::Instance(); }

  // A carton of 30 cm lying on the floor `ahead` metres in front of the player's eyes.
  Pickable& Carton(float ahead) {
    engine::Node& node = engine::Node::Create("carton");
    node.SetLayer(engine::layers::NameToLayer("Pickable"));
    Vec3 at = eye().Position() + eye().Forward() * ahead;
    node.GetTransform().SetPosition({at.x, 0.15f, at.z});
    node.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(Vec3(0.3f)); });
    node.AddComponent<engine::Rigidbody>();
    return node.AddComponent<Pickable>([](Pickable& p) { p.offsetPos = {0, 0, 0.1f}; });
  }
  // Turns the player's look to a point.
  void LookAt(Vec3 target) {
    Vec3 d = target - eye().Position();
    auto& look = *player().GetComponent<CameraController>();
    look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    Frames(2);
  }
  engine::Node& ThrowButton() const { return player().throwBtn->GetNode(); }
  std::string Notice() const { return hud().notification->notiText->GetText(); }
};

TEST_F(HandsTest, ATapTakesACartonIntoTheHandAndTheThrowButtonSendsItFlying) {
  Pickable& carton = Carton(1.5f);
  LookAt(carton.GetTransform().Position());
  EXPECT_EQ(player().pointingObject.TryGet(), &carton);
  EXPECT_TRUE(hud().interactHint->ActiveSelf());
  EXPECT_TRUE(carton.outline == nullptr || carton.outline->IsEnabled());

  Tap(Centre(), 0.25f);  // too long for a tap
  EXPECT_FALSE(player().pickupObject);
  Tap(Centre(), 0.15f);
  ASSERT_EQ(player().pickupObject.TryGet(), &carton);
  EXPECT_TRUE(player().interacting);
  EXPECT_EQ(carton.GetNode().Layer(), engine::layers::NameToLayer("FirstPerson"));
  Seconds(0.3f);
  EXPECT_NEAR(glm::length(carton.GetTransform().LocalPosition() - carton.offsetPos), 0, 1e-3f);

  Vec3 before = carton.GetTransform().Position();
  TapNode(ThrowButton());
  EXPECT_FALSE(player().pickupObject);
  EXPECT_FALSE(player().interacting);
  EXPECT_EQ(carton.GetNode().Layer(), engine::layers::NameToLayer("Pickable"));
  EXPECT_TRUE(hud().interactionButtons.empty());
  Seconds(0.2f);
  EXPECT_GT(glm::dot(carton.GetTransform().Position() - before, eye().Forward()), 0.3f) << "it flew ahead";
}

TEST_F(HandsTest, AThrowAtAWallIsRefusedWithANoticeAndTheCartonStaysInTheHand) {
  Pickable& carton = Carton(1.0f);
  LookAt(carton.GetTransform().Position());
  Tap(Centre());
  ASSERT_TRUE(player().pickupObject);
  // Walking up against the back wall, facing it: the carton in the hand meets the wall.
  LookAt({0, 1.6f, 20});
  input().KeyDown(engine::Key::W);
  Seconds(4);
  input().KeyUp(engine::Key::W);
  Frames(2);
  EXPECT_GT(player().GetTransform().Position().z, 11.5f) << "W walked the player there";
  EXPECT_LT(player().GetTransform().Position().z, 12 - 0.29f) << "and not into the wall";
  TapNode(ThrowButton());
  EXPECT_EQ(player().pickupObject.TryGet(), &carton);
  EXPECT_TRUE(hud().notification->GetNode().ActiveSelf());
  EXPECT_EQ(Notice(), engine::LocalizedString("Messages", "cantThrowHere").Text());
}

TEST_F(HandsTest, TheTrashBinTakesACartonThrownIntoIt) {
  TrashBin& bin = *world->FindFirst<TrashBin>();
  int swallowed = 0;
  bin.getTrash.Add(engine::Callback<>::Function(nullptr, [&] { ++swallowed; }));
  Vec3 near = bin.GetTransform().Position() + Vec3(0, 0, 1.6f);
  player().GetTransform().SetPosition({near.x, 0, near.z});
  Frames(2);
  Pickable& carton = Carton(1.0f);
  engine::Ref<Pickable> thrown(carton);
  LookAt(carton.GetTransform().Position());
  Tap(Centre());
  ASSERT_TRUE(player().pickupObject);
  LookAt(bin.GetTransform().Position() + Vec3(0, 0.5f, 0));
  EXPECT_EQ(carton.trashBin.TryGet(), &bin);
  EXPECT_TRUE(bin.outlines[0]->IsEnabled());
  TapNode(ThrowButton());
  Seconds(1.2f);
  EXPECT_FALSE(thrown) << "the bin destroyed it";
  EXPECT_EQ(swallowed, 1);
  EXPECT_EQ(Notice(), engine::LocalizedString("Messages", "itemRecycled").Text());
  EXPECT_FALSE(bin.outlines[0]->IsEnabled());
}

}  // namespace
}  // namespace game
