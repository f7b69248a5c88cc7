/*
 * Plays the real scene by touch to check how things get into the player's hand and out of it
 * again: thrown ahead, refused at a wall, or swallowed by the trash bin. The fixture sets the
 * player down, lays a carton ahead and turns the look by writing the camera's target angles. A
 * short tap at the screen centre then takes whatever is pointed at, so the look has to be aimed
 * and a few frames must pass before the tap. The last tests follow the popup that describes a
 * pointed box, through its destruction, its pick-up and a change of language.
 */
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "game/GameFixture.h"
#include "game/computer/CatalogueCells.h"
#include "game/hud/InfoBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/player/CameraController.h"
#include "game/player/Pickable.h"
#include "game/player/Player.h"
#include "game/props/TrashBin.h"
#include "game/store/DisplayNames.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec3;

// Everything is reached through the scene's shared references on each call, so nothing is cached
// between steps of a test.
class HandsTest : public testing::GameTest {
 protected:
  Player& player() const { return *SceneReferences::Get().player; }
  engine::Transform& eye() const { return SceneReferences::Get().mainCam->GetTransform(); }
  UIManager& hud() const { return UIManager::Instance(); }

  // A carton of 30 cm lying on the floor `ahead` metres in front of the player's eyes.
  Pickable& Carton(float ahead) {
    engine::Node& node = engine::Node::Create("carton");
    node.SetLayer(engine::layers::NameToLayer("Pickable"));
    // Call this while the look is level. The distance runs along the look, and the height is then
    // replaced, so at 60 degrees down a distance of 1.5 would leave the carton just 0.75 m away
    // across the floor.
    Vec3 at = eye().Position() + eye().Forward() * ahead;
    // A height of 0.15 is half the carton's side, which puts its underside on the floor at 0.
    node.GetTransform().SetPosition({at.x, 0.15f, at.z});
    node.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(Vec3(0.3f)); });
    node.AddComponent<engine::Rigidbody>();
    // This offset is the local position at which the carton comes to rest in the hand.
    return node.AddComponent<Pickable>([](Pickable& p) { p.offsetPos = {0, 0, 0.1f}; });
  }
  // Turns the player's look to a point.
  void LookAt(Vec3 target) {
    Vec3 d = target - eye().Position();
    auto& look = *player().GetComponent<CameraController>();
    // Yaw 0 looks along +z and 90 along +x, hence x before z in the arctangent.
    look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    // Positive pitch looks down, so the sign is turned round. A point one metre ahead and one
    // below the eyes gives atan2(-1, 1), or -45 degrees, and a pitch of 45.
    look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    // The camera and the pointed object follow the new angles over the next frames, and a tap made
    // before that would act on the old aim.
    Frames(2);
  }
  // Puts the player on the open floor of the hall, looking level along the yaw.
  void StandAt(Vec3 feet, float yaw) {
    player().GetTransform().SetPosition(feet);
    auto& look = *player().GetComponent<CameraController>();
    look._targetYaw = yaw;
    look._targetPitch = 0;
    Frames(2);
  }
  engine::Node& ThrowButton() const { return player().throwBtn->GetNode(); }
  std::string Notice() const { return hud().notification->notiText->GetText(); }
};

TEST_F(HandsTest, ATapTakesACartonIntoTheHandAndTheThrowButtonSendsItFlying) {
  StandAt({-4, 0, 0}, 0);
  Pickable& carton = Carton(1.5f);
  LookAt(carton.GetTransform().Position());
  EXPECT_EQ(player().pointingObject.TryGet(), &carton);
  EXPECT_TRUE(hud().interactHint->ActiveSelf());
  // An outline is optional on a pickable, but if there is one it must be lit.
  EXPECT_TRUE(carton.outline == nullptr || carton.outline->IsEnabled());

  Tap(Centre(), 0.25f);  // too long for a tap
  EXPECT_FALSE(player().pickupObject);
  Tap(Centre(), 0.15f);
  ASSERT_EQ(player().pickupObject.TryGet(), &carton);
  EXPECT_TRUE(player().interacting);
  EXPECT_EQ(carton.GetNode().Layer(), engine::layers::NameToLayer("FirstPerson"));
  Seconds(0.3f);
  // The comparison is in local space, since the carried carton moves along with the view.
  EXPECT_NEAR(glm::length(carton.GetTransform().LocalPosition() - carton.offsetPos), 0, 1e-3f);

  Vec3 before = carton.GetTransform().Position();
  TapNode(ThrowButton());
  EXPECT_FALSE(player().pickupObject);
  EXPECT_FALSE(player().interacting);
  EXPECT_EQ(carton.GetNode().Layer(), engine::layers::NameToLayer("Pickable"));
  EXPECT_TRUE(hud().interactionButtons.empty());
  Seconds(0.2f);
  // The dot product keeps the part of the movement that lies along the look, so sideways drift
  // can't pass for a throw.
  EXPECT_GT(glm::dot(carton.GetTransform().Position() - before, eye().Forward()), 0.3f) << "it flew ahead";
}

TEST_F(HandsTest, AThrowAtAWallIsRefusedWithANoticeAndTheCartonStaysInTheHand) {
  // A yaw of 180 faces -z, the same way as the ray below, so the wall it finds is the one the
  // player walks up to.
  StandAt({-3, 0, 0}, 180);
  // The ray sees the Wall layer alone, so furniture standing in between cannot be taken for the
  // wall.
  auto wallHit = engine::physics::Get().Raycast(engine::Ray(eye().Position(), {0, 0, -1}), 20,
                                                engine::QueryFilter::Layers(engine::layers::Mask({"Wall"})));
  ASSERT_TRUE(wallHit.has_value()) << "a wall stands behind the player";
  engine::RaycastHit wall = wallHit.value_or(engine::RaycastHit{});
  Pickable& carton = Carton(1.0f);
  LookAt(carton.GetTransform().Position());
  Tap(Centre());
  ASSERT_TRUE(player().pickupObject);
  // Walking up to the wall ahead, facing it: the carton in the hand meets the wall.
  LookAt(wall.point);
  input().KeyDown(engine::Key::W);
  // Six seconds are more than the walk needs, and the wall then holds the player, so the end
  // position does not hang on the exact walking speed.
  Seconds(6);
  input().KeyUp(engine::Key::W);
  Frames(2);
  // The player stands on the +z side of the wall, which makes the gap positive. With the wall at
  // -5 and the player at -4.6 it is 0.4, inside the accepted range.
  float gap = player().GetTransform().Position().z - wall.point.z;
  EXPECT_GT(gap, 0.29f) << "the player stops at the wall";
  EXPECT_LT(gap, 0.5f) << "after walking right up to it";
  TapNode(ThrowButton());
  EXPECT_EQ(player().pickupObject.TryGet(), &carton);
  EXPECT_TRUE(hud().notification->GetNode().ActiveSelf());
  EXPECT_EQ(Notice(), engine::LocalizedString("Messages", "cantThrowHere").Text());
}

TEST_F(HandsTest, TheTrashBinTakesACartonThrownIntoIt) {
  TrashBin& bin = *world->FindFirst<TrashBin>();
  int swallowed = 0;
  // The callback counts into a local variable by reference, so it is valid just as long as this
  // test runs.
  bin.getTrash.Add(engine::Callback<>::Function(nullptr, [&] { ++swallowed; }));
  // Two metres from the bin, towards the middle of the hall, the carton on the floor between.
  Vec3 from =
      bin.GetTransform().Position() + engine::SafeNormalize(Vec3(-5, 0, 0) - bin.GetTransform().Position()) * 2.0f;
  Vec3 towards = bin.GetTransform().Position() - from;
  // The feet are put at height 0 whatever the height of the bin's own origin, and the yaw faces
  // the bin so that the carton lands on the line between them.
  StandAt({from.x, 0, from.z}, std::atan2(towards.x, towards.z) * engine::kRad2Deg);
  Pickable& carton = Carton(0.9f);
  // The carton is destroyed by the bin, so after the throw it is checked through this reference,
  // which then turns false, and no longer through the plain one.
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
  // The highlight has to go out even though the carton that caused it no longer exists.
  EXPECT_FALSE(bin.outlines[0]->IsEnabled());
}

TEST_F(HandsTest, PointingAtABoxShowsWhatItHoldsUntilTheBoxIsGoneOrInTheHand) {
  StandAt({-4, 0, 0}, 0);
  ItemSO& product = *engine::assets::Find<ItemSO>("CloudcottonTee");
  engine::Node& box = product.Spawn({-4, 0.2f, 1.3f}, engine::QuatIdentity());
  Seconds(0.5f);
  LookAt(box.GetTransform().Position());
  InfoBox& popup = *hud().infoBox;
  ASSERT_TRUE(popup.GetNode().ActiveSelf());
  EXPECT_EQ(popup.inspectingObject.TryGet(), &box);
  EXPECT_NE(popup.itemName->GetComponent<engine::Text>()->GetText().find(product.itemName), std::string::npos);
  EXPECT_NE(popup.count->GetComponent<engine::Text>()->GetText().find(std::to_string(product.packageSize)),
            std::string::npos);
  // The box vanishes while it is still being pointed at, so the popup must close by itself without
  // the player looking away.
  engine::Destroy(box);
  Frames(2);
  EXPECT_FALSE(popup.GetNode().ActiveSelf());

  // Mended: the tap that picks a box up leaves no popup over the carried box.
  engine::Node& other = product.Spawn({-4, 0.2f, 1.3f}, engine::QuatIdentity());
  Seconds(0.5f);
  // The second box is aimed at afresh, and the popup must be open before the tap, or its absence
  // afterwards would prove nothing.
  LookAt(other.GetTransform().Position());
  ASSERT_TRUE(popup.GetNode().ActiveSelf());
  Tap(Centre());
  ASSERT_EQ(player().pickupObject.TryGet(), other.GetComponent<Pickable>());
  Frames(2);
  EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

// The popup names the product and its group in the player's language, as the shop does.
TEST_F(HandsTest, ThePopupNamesTheProductAndItsGroupInThePlayersLanguage) {
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  StandAt({-4, 0, 0}, 0);
  ItemSO& product = *engine::assets::Find<ItemSO>("CloudcottonTee");
  engine::Node& box = product.Spawn({-4, 0.2f, 1.3f}, engine::QuatIdentity());
  Seconds(0.5f);
  LookAt(box.GetTransform().Position());
  const std::string& shown = hud().infoBox->itemName->GetComponent<engine::Text>()->GetText();
  // The popup must hold the translated product name, a dash and the translated group as one piece,
  // so two separate matches would not be enough.
  EXPECT_NE(shown.find(DisplayName(product) + " - " + GroupNames::Shop().Name(product.itemBrand)), std::string::npos)
      << shown;
  // The untranslated group name must not appear, which is a fair check as long as the translation
  // differs from it.
  EXPECT_EQ(shown.find(product.itemBrand), std::string::npos) << shown;
}

}  // namespace
}  // namespace game
