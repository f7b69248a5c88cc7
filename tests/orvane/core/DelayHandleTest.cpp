/*
 * Checks the delayed callbacks of App by advancing a test world frame by frame, 0.1 s each unless
 * a step is given. A new timer waits in a queue and joins the timer pass on a following frame,
 * where its update callback runs before its completion. The tests cover looping, pausing,
 * cancelling, a destroyed owner and callbacks that change or break the pass they run in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "orvane/core/AppFixture.h"
#include "orvane/core/DelayHandle.h"

namespace Orvane {
namespace {

class DelayHandleTest : public testing::AppFixture {
 protected:
  std::vector<float> fired;  // the times at which completions ran
  // The time is read when the timer completes, not when this is called. The closure refers to the
  // fixture, which outlives the timers of its test.
  std::function<void()> Fire() {
    return [this] { fired.push_back(Now()); };
  }
};

TEST_F(DelayHandleTest, AZeroTimerFiresAtTheFirstPassAfterReportingZero) {
  std::vector<float> updates;
  DelayHandlePtr timer = App::Delay(0, Fire(), [&](float elapsed) { updates.push_back(elapsed); });
  Frames(3);
  EXPECT_EQ(updates, std::vector<float>{0});
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(timer->IsCompleted());
  // The ratio is elapsed time over duration, here 0 / 0, which is not a number.
  EXPECT_TRUE(std::isnan(timer->GetRatioComplete()));
  EXPECT_TRUE(std::isnan(timer->GetRatioRemaining()));
}

TEST_F(DelayHandleTest, ALoopingTimerRestartsAtTheStepThatFired) {
  DelayHandlePtr timer = App::Delay(1, Fire(), {}, true);
  // The steps reach 0.4, 0.8 and 1.2, where the timer fires. Counting again from 1.2 gives 2.2, so
  // the next hit is 2.4; counting from 1.0 would already have fired at 2.0.
  Frames(6, 0.4f);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[0], 1.2f, 1e-4f);
  EXPECT_NEAR(fired[1], 2.4f, 1e-4f);
  EXPECT_FALSE(timer->IsDone());
}

TEST_F(DelayHandleTest, APausedTimerKeepsItsElapsedTimeAndItsFireTimeMovesOn) {
  DelayHandlePtr timer = App::Delay(5, Fire());
  Frames(20);
  App::PauseDelay(timer);
  EXPECT_NEAR(timer->GetTimeElapsed(), 2, 1e-4f);
  Frames(100);
  EXPECT_NEAR(timer->GetTimeElapsed(), 2, 1e-4f);
  App::ResumeDelay(timer);
  // Three of the five seconds, or 30 frames, are left. Nothing may fire after 29, and two more
  // allow for rounding. The expected time is 2 + 10 + 3 = 15.
  Frames(29);
  EXPECT_TRUE(fired.empty());
  Frames(2);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 15, 0.11f) << "about 3 s after the resume, to within a frame";
}

TEST_F(DelayHandleTest, ACancelledTimerReportsItsElapsedTimeUntilItsFireTimeThenTheDuration) {
  DelayHandlePtr timer = App::Delay(5, Fire());
  Frames(30);
  App::CancelDelay(timer);
  EXPECT_TRUE(timer->IsCancelled());
  // At 4 s the cancelled timer still reports 3. Eleven more frames pass its original fire time of
  // 5 s, and from then on it reports the full duration.
  Frames(10);
  EXPECT_NEAR(timer->GetTimeElapsed(), 3, 1e-4f);
  Frames(11);
  EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 5);
  EXPECT_TRUE(fired.empty());

  DelayHandlePtr done = App::Delay(0, Fire());
  Frames(1);
  done->Cancel();
  EXPECT_FALSE(done->IsCancelled()) << "a completed timer cannot be cancelled";
  App::CancelDelay(nullptr);
}

TEST_F(DelayHandleTest, AnUpdateCallbackThatCancelsKeepsTheCompletionFromRunning) {
  DelayHandlePtr timer;
  // Captured by reference, since the handle is assigned only after Delay returns.
  timer = App::Delay(0.1f, Fire(), [&](float) { timer->Cancel(); });
  Frames(2);
  EXPECT_TRUE(fired.empty());
}

TEST_F(DelayHandleTest, ATimerWhoseOwnerIsDestroyedEndsSilently) {
  engine::Node& owner = engine::Node::Create("owner");
  DelayHandlePtr timer = App::Delay(&owner.GetTransform(), 0.3f, Fire());
  Frames(1);
  world.Destroy(owner);
  Frames(5);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(timer->IsDone());
  // Done, but neither completed with a callback nor marked as cancelled.
  EXPECT_FALSE(timer->IsCancelled());
}

TEST_F(DelayHandleTest, PauseAllSparesTimersThatHaveNotJoinedThePass) {
  DelayHandlePtr running = App::Delay(1, Fire());
  Frames(1);
  // Created after the frame, so it is still queued when everything is paused.
  DelayHandlePtr queued = App::Delay(1, Fire());
  App::PauseAllDelay();
  EXPECT_TRUE(running->IsPaused());
  EXPECT_FALSE(queued->IsPaused());
  App::ResumeAllDelay();
  EXPECT_FALSE(running->IsPaused());
}

TEST_F(DelayHandleTest, CancellingAllFromInsideATimerCallbackIsSafe) {
  // The timer made after the cancel must survive it, although both happen in one callback.
  App::Delay(0.1f, [this] {
    fired.push_back(Now());
    App::CancelAllDelay();
    App::Delay(0.1f, Fire());
  });
  DelayHandlePtr later = App::Delay(0.1f, Fire());
  DelayHandlePtr queued;
  // Its callback would set the handle. It comes after the canceller in the pass, so the handle
  // stays null.
  App::Delay(0, [&] { queued = App::Delay(0, Fire()); });
  Frames(1);
  EXPECT_EQ(fired.size(), 1u) << "the timers after the canceller take no step";
  EXPECT_TRUE(later->IsCancelled());
  Frames(3);
  EXPECT_EQ(fired.size(), 2u) << "a timer made after the cancel runs";
  EXPECT_FALSE(queued) << "the zero timer was cancelled before its step";
}

TEST_F(DelayHandleTest, AThrowingCallbackEndsThePassForThatFrame) {
  ExpectErrors(1);
  bool thrown = false;
  App::Delay(0, [&] {
    // Throws on the first run only, so that a repeated step does not log a second error.
    if (!std::exchange(thrown, true)) throw std::runtime_error("broken timer");
  });
  // The exception ends the pass before this timer gets its step; it stays alive and fires on the
  // next frame.
  DelayHandlePtr after = App::Delay(0, Fire());
  Frames(1);
  EXPECT_TRUE(fired.empty());
  Frames(1);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(after->IsCompleted());
}

}  // namespace
}  // namespace Orvane
