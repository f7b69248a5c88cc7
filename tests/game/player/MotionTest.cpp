/*
 * Feeds drags and the W key into the game and reads back what they become: look and move values,
 * camera pitch, footsteps and the bob of the view. InputManager turns the touches and keys into
 * values, the camera controller turns the look into a pitch, and steps and bob follow the walk.
 * DragUp leaves its finger on the screen so that values can be read in mid-drag, and Lift has to
 * follow before the next drag.
 */
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/player/CameraController.h"
#include "game/player/FootstepSFX.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/SwayNBobScript.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {

class MotionTest : public testing::GameTest {
 protected:
  InputManager& controls() const { return *InputManager::instance; }
  Player& player() const { return *SceneReferences::Get().player; }
  CameraController& look() const { return *player().GetComponent<CameraController>(); }
  // A drag on the look panel of `pixelsPerSecond` upwards, for `frames` frames.
  void DragUp(float pixelsPerSecond, int frames) {
    engine::Vec2 at = Centre() + engine::Vec2(200, -200);
    input().PointerDown(3, at);
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      // The speed is scaled by the frame time, so the drag has the same pace whatever the frame
      // length.
      at.y += pixelsPerSecond * testing::kFrame;
      input().PointerMove(3, at);
      Frames(1);
    }
  }
  void Lift() {
    input().PointerUp(3, Centre());
    Frames(1);
  }
};

TEST_F(MotionTest, ALookDragIsLimitedToSevenAndASlowOneFallsInTheDeadZone) {
  controls().camsensitivity = 1;
  DragUp(1400, 3);
  // A vertical drag lands in x, the turn about the sideways axis, and y stays 0.
  EXPECT_NEAR(controls().targetLook.x, 7, 1e-3f);
  EXPECT_FLOAT_EQ(controls().targetLook.y, 0);
  EXPECT_GT(controls().look.x, 0);
  Lift();
  Seconds(0.5f);
  EXPECT_EQ(controls().look, engine::Vec2(0));
  // This drag is 200 times slower than the first, and it must yield exactly zero rather than a
  // small creep.
  DragUp(7, 3);
  EXPECT_EQ(controls().targetLook, engine::Vec2(0));
  Lift();
}

TEST_F(MotionTest, TheGateStopsWalkingAndLookingAndTheJoystickReturnsWhenItOpens) {
  controls().DisableInput(true);
  Frames(1);
  EXPECT_FALSE(controls().joystickMove->IsShown());
  input().KeyDown(engine::Key::W);
  float pitch = look()._targetPitch;
  DragUp(1400, 10);
  EXPECT_EQ(controls().move, engine::Vec2(0));
  EXPECT_EQ(controls().look, engine::Vec2(0));
  EXPECT_FLOAT_EQ(look()._targetPitch, pitch) << "the camera does not turn";
  Lift();
  controls().DisableInput(false);
  Frames(1);
  EXPECT_TRUE(controls().joystickMove->IsShown());
  // W has been held since before the gate opened, so a key already down takes effect without a new
  // press. Forward is the x of the move.
  EXPECT_FLOAT_EQ(controls().move.x, 1) << "W drives the joystick forward";
  input().KeyUp(engine::Key::W);
}

TEST_F(MotionTest, ThePitchStaysWithinItsLimits) {
  controls().camsensitivity = 2;
  DragUp(3000, 120);
  // Looking up lowers the pitch, so the upper end of the view is BottomClamp.
  EXPECT_FLOAT_EQ(look()._targetPitch, look().BottomClamp) << "a drag up looks up, to the limit";
  Lift();
  // The value is written past the limit directly, showing that the clamp works on the angle itself
  // and not just on drags.
  look()._targetPitch = 500;
  Frames(1);
  EXPECT_FLOAT_EQ(look()._targetPitch, look().TopClamp);
}

TEST_F(MotionTest, StepsSoundOnlyWhileWalkingAndTheViewBreathesWhenStill) {
  FootstepSFX& steps = *player().GetComponent<FootstepSFX>();
  SwayNBobScript& view = *player().GetComponentInChildren<SwayNBobScript>();
  float phase = view.speedCurve;
  Seconds(1);
  EXPECT_FLOAT_EQ(steps._pace, steps.pace) << "no step while standing";
  EXPECT_NEAR(view.speedCurve - phase, 1, 0.05f) << "the bob advances by the frame time";

  input().KeyDown(engine::Key::W);
  Seconds(0.3f);
  phase = view.speedCurve;
  float lowest = steps._pace;
  bool stepped = false;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // The pace counts down and jumps back up when a step sounds. A value above the lowest so far,
    // say 0.4 after 0.1, therefore means a step.
    stepped = stepped || steps._pace > lowest;
    lowest = std::min(lowest, steps._pace);
  }
  EXPECT_TRUE(stepped) << "the countdown ran out and a step sounded";
  EXPECT_GT(view.speedCurve - phase, 5) << "walking bobs faster";

  // Pressed against the back wall the walk stalls: no more steps.
  Seconds(4);
  // The key is still down here, so it is the stalled movement that puts the countdown back to its
  // full value.
  EXPECT_FLOAT_EQ(steps._pace, steps.pace);
  input().KeyUp(engine::Key::W);
}

}  // namespace
}  // namespace game
