#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/GameFixture.h"
#include "game/day/GameSpeedManager.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/UIManager.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/Interactable.h"
#include "game/player/Player.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"

namespace game {

// An interactable that writes down when it is pointed at, let go of and used.
class Probe : public Interactable {
 public:
  std::vector<std::string>* journal = nullptr;
  int uses = 0;
  void OnPointed() override {
    Note("pointed");
    Interactable::OnPointed();
  }
  void OnStopPointing() override {
    Note("stopped");
    Interactable::OnStopPointing();
  }
  void OnTapped() override {
    ++uses;
    Interactable::OnTapped();
  }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(GetNode().Name() + " " + what);
  }
  ENGINE_CLASS_NOFIELDS(Probe, Interactable)
};

namespace {
using engine::Vec3;

class PointingTest : public testing::GameTest {
 protected:
  // On the open floor of the hall, looking level along +z.
  void SetUp() override {
    GameTest::SetUp();
    SceneReferences::Get().player->GetTransform().SetPosition({-4, 0, 0});
    look()._targetYaw = 0;
    look()._targetPitch = 0;
    Frames(2);
  }
  // A panel 40 cm square at eye height, `ahead` metres in front of the player, `aside` to the right.
  Probe& Panel(const std::string& name, float ahead, float aside = 0, bool hold = false,
               engine::Vec2 size = {0.4f, 0.4f}) {
    engine::Node& node = engine::Node::Create(name);
    node.SetLayer(engine::layers::NameToLayer("Interactable"));
    engine::Transform& eye = SceneReferences::Get().mainCam->GetTransform();
    node.GetTransform().SetPosition(eye.Position() + Vec3(aside, 0, ahead));
    node.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize({size.x, size.y, 0.05f}); });
    return node.AddComponent<Probe>([&](Probe& p) {
      p.journal = &journal;
      p.holdRequired = hold;
    });
  }
  CameraController& look() const { return *SceneReferences::Get().player->GetComponent<CameraController>(); }
  DynamicButton& key() const { return *UIManager::Instance().interactionBtn; }

  std::vector<std::string> journal;
};

TEST_F(PointingTest, ATapUsesWhatItEndsOnOnlyWhenItIsShort) {
  Probe& panel = Panel("panel", 1.5f);
  Frames(2);
  EXPECT_EQ(SceneReferences::Get().player->pointingObject.TryGet(), &panel);
  EXPECT_TRUE(key().GetNode().ActiveSelf()) << "the interaction key shows while something is pointed";
  Tap(Centre(), 0.25f);
  EXPECT_EQ(panel.uses, 0);
  Tap(Centre(), 0.15f);
  EXPECT_EQ(panel.uses, 1);
  EXPECT_FALSE(key().GetNode().ActiveSelf()) << "a use hides the key";
  Seconds(0.6f);
  Press(engine::Key::F);
  EXPECT_EQ(panel.uses, 2);
  // At double speed the game's clock runs twice as fast, but the finger does not.
  GameSpeedManager::Instance().SpeedUpForrever();
  Seconds(0.6f);
  Tap(Centre(), 0.15f);
  EXPECT_EQ(panel.uses, 3) << "a short tap at double speed";
}

// A tap is timed by the player's clock, not the game's: at double speed and under the slowed
// clock alike, 0.15 s is a tap and 0.25 s is not.
TEST_F(PointingTest, ATapIsTimedInRealSecondsAtAnyGameSpeed) {
  Probe& panel = Panel("panel", 1.5f);
  Frames(2);
  for (float scale : {2.0f, 0.2f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    TimeManager::instance->SetTimeScale(scale);
    Frames(2);
    int uses = panel.uses;
    Tap(Centre(), 0.25f);
    EXPECT_EQ(panel.uses, uses);
    Tap(Centre(), 0.15f);
    EXPECT_EQ(panel.uses, uses + 1);
    Seconds(3);  // the cooldown runs on game time
  }
}

TEST_F(PointingTest, HoldingTheInteractionKeyUsesItOnceUntilANewPressAfterTheCooldown) {
  Probe& panel = Panel("panel", 1.5f);
  Frames(2);
  engine::Vec2 at = ScreenPointOf(key().GetNode());
  input().PointerDown(1, at);
  Seconds(1.5f);
  EXPECT_EQ(panel.uses, 1);
  input().PointerUp(1, at);
  Frames(2);
  Tap(ScreenPointOf(key().GetNode()), 0.1f, 1);
  EXPECT_EQ(panel.uses, 2);
}

TEST_F(PointingTest, AHoldStillForASecondUsesAHoldingObjectAndMovingOrWalkingStartsItAgain) {
  Probe& panel = Panel("panel", 1.5f, 0, true);
  Frames(2);
  Tap(Centre(), 0.5f);
  EXPECT_EQ(panel.uses, 0) << "a tap is not enough";
  input().PointerDown(0, Centre());
  Seconds(1.1f);
  EXPECT_EQ(panel.uses, 1);
  input().PointerUp(0, Centre());
  Seconds(0.6f);

  // Moving on the object for longer than 0.13 s without a still frame restarts the hold.
  input().PointerDown(0, Centre());
  for (int i = 0; i < 40; ++i) {
    input().PointerMove(0, Centre() + engine::Vec2(static_cast<float>(i % 2), 0));
    Frames(1);
  }
  EXPECT_EQ(panel.uses, 1);
  // Walking with the joystick cancels it too.
  input().KeyDown(engine::Key::D);
  Seconds(1.2f);
  input().KeyUp(engine::Key::D);
  input().PointerUp(0, Centre());
  Frames(1);
  EXPECT_EQ(panel.uses, 1);
}

TEST_F(PointingTest, TurningFromOneObjectOntoAnotherPointsTheNewOneBeforeLettingGoOfTheOld) {
  Panel("left", 1.5f, -0.3f);
  Panel("right", 1.5f, 0.3f);
  float yaw = std::atan2(-0.3f, 1.5f) * engine::kRad2Deg;
  look()._targetYaw = yaw;
  Frames(3);
  journal.clear();
  look()._targetYaw = -yaw;
  Frames(2);
  ASSERT_GE(journal.size(), 2u);
  auto first = std::find(journal.begin(), journal.end(), "right pointed");
  auto stop = std::find(journal.begin(), journal.end(), "left stopped");
  ASSERT_NE(first, journal.end());
  ASSERT_NE(stop, journal.end());
  EXPECT_LT(first - journal.begin(), stop - journal.begin());
}

TEST_F(PointingTest, ATapOnAHudButtonOverAnObjectNeverAlsoUsesTheObject) {
  // A board that fills the whole view, under the crosshair and under the settings button alike.
  Probe& board = Panel("board", 1.5f, 0, false, {5, 4});
  Frames(2);
  ASSERT_EQ(SceneReferences::Get().player->pointingObject.TryGet(), &board);
  TapNode(*UIManager::Instance().overlay->GetNode().FindChild("settings button"));
  EXPECT_EQ(board.uses, 0);
  EXPECT_TRUE(SceneReferences::Get().settingManager->GetNode().ActiveSelf()) << "the button itself worked";
  Tap(Centre() - engine::Vec2(0, 300));
  EXPECT_EQ(board.uses, 0) << "nor does a tap on the settings panel";
}

}  // namespace
}  // namespace game
