/*
 * Checks small interface and camera motions in a bare world, without the game's scene. The fixture
 * installs the engine services into its own world, and tests advance that world by hand in frames
 * of 1/60 s, so a frame count is a length of time: 20 frames are about 0.33 s. Components get
 * their fields in the callback given to AddComponent, and several expectations are read with no
 * frame in between, which pins down what has to happen at once.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/hud/UIMotion.h"
#include "game/props/MarkerMotion.h"

namespace game {
namespace {

// A bare world with input, routines, tweens and the interface.
class UIMotionTest : public ::testing::Test {
 protected:
  UIMotionTest() {
    engine::input::Install(world);
    engine::routines::Install(world);
    engine::tween::Install(world);
    engine::ui::Install(world);
  }
  void Frames(int count, float dt = 1 / 60.0f) {
    for (int i = 0; i < count; ++i) world.RunFrame(dt);
  }
  static engine::Node& Element(const std::string& name) { return engine::Node::Create<engine::RectTransform>(name); }

  engine::World world;
};

TEST_F(UIMotionTest, AFadeUpLeavesNoCanvasGroupBehindAndItsCloseDeactivates) {
  engine::Node& panel = Element("panel");
  auto& fade = panel.AddComponent<UIFadeUp>([](UIFadeUp& f) { f.time = 0.2f; });
  ASSERT_NE(panel.GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  // About 0.33 s outlasts the 0.2 s fade. The group exists only while a fade runs, so Close() has
  // to manage without the one that the fade in used.
  Frames(20);
  EXPECT_EQ(panel.GetComponent<engine::CanvasGroup>(), nullptr);
  fade.Close();
  Frames(20);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(panel.GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIMotionTest, AReversedLinkHidesItsObjectAfterRealSecondsEvenWhenTimeStands) {
  engine::Node& shown = Element("shown");
  engine::Node& owner = Element("owner");
  // The owner is inactive while the link is added, so the delay starts at SetActive(true) below,
  // with time already standing still.
  owner.SetActive(false);
  owner.AddComponent<LinkedActivation>([&](LinkedActivation& link) {
    link.linkedObject = shown;
    link.delay = 0.5f;
    link.reverse = true;
  });
  world.GetTime().timeScale = 0;
  owner.SetActive(true);
  // 20 frames are 0.33 s, short of the 0.5 s delay; the next 15 bring it to 0.58 s. With a time
  // scale of 0, a delay in game time would never end.
  Frames(20);
  EXPECT_TRUE(shown.ActiveSelf());
  Frames(15);
  EXPECT_FALSE(shown.ActiveSelf());
  owner.SetActive(false);
  EXPECT_TRUE(shown.ActiveSelf()) << "undone at once";
}

TEST_F(UIMotionTest, TheCameraDistanceFollowsTheShapeOfTheScreen) {
  struct Case {
    engine::Vec2 screen;
    float z;
  };
  // The 4:3 screen gives squareDistance and the 16:9 one fullHDDistance. The 2:1 screen is wider
  // than both and keeps the z of 1 set on the camera below.
  for (Case c : {Case{{1440, 1080}, 3}, Case{{1920, 1080}, 2}, Case{{2160, 1080}, 1}}) {
    // The size must be set before the component is added, since the distance is checked without
    // running a frame.
    engine::input::Get().SetScreenSize(c.screen);
    engine::Node& camera = engine::Node::Create("camera");
    camera.GetTransform().SetLocalPosition({0, 0, 1});
    camera.AddComponent<AutoAdjustCamera>([](AutoAdjustCamera& a) {
      a.fullHDDistance = 2;
      a.squareDistance = 3;
    });
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalPosition().z, c.z) << c.screen.x;
  }
}

TEST_F(UIMotionTest, AJiggleStopsWhereItIsAndStartsAgainFromOne) {
  engine::Node& badge = Element("badge");
  badge.AddComponent<Jiggle>([](Jiggle& j) { j.time = 0.5f; });
  // 15 frames are 0.25 s, half of the jiggle's time, so the scale is caught away from 1. Switching
  // off must freeze that value, and switching on must reset it without waiting for a frame.
  Frames(15);
  float paused = badge.GetTransform().LocalScale().x;
  EXPECT_LT(paused, 1);
  badge.SetActive(false);
  Frames(10);
  EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, paused);
  badge.SetActive(true);
  EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1);
}

TEST_F(UIMotionTest, ReversingTwiceListedChildrenMirrorsThemTwice) {
  engine::Node& group = engine::Node::Create("group");
  engine::Node& child = engine::Node::Create("child", &group.GetTransform());
  auto& mirror = group.AddComponent<ReverseObject>();
  mirror.Get();
  mirror.Get();
  // Get() adds to the list and does not replace it, so one child is listed twice. Reverse() then
  // flips its x scale from 1 to -1 and back to 1.
  EXPECT_EQ(mirror.listobj.size(), 2u);
  mirror.Reverse();
  EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace game
