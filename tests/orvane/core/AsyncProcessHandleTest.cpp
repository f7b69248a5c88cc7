/*
 * Follows routines started through App by the handles it returns: their ids, results, errors and
 * what happens when they are stopped. The small routines at the top either yield values, wait,
 * fail or write down the frame in which they resumed. Worlds begin at frame 0 in each test, so
 * those numbers can be compared with fixed ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "orvane/core/AppFixture.h"
#include "orvane/core/AsyncProcessHandle.h"
#include "orvane/core/Routine.h"

namespace Orvane {
namespace {

engine::Routine YieldOneTwoThree() {
  co_yield 1;
  co_yield 2;
  co_yield 3;
}

engine::Routine WaitAFrame() { co_await engine::NextFrame{}; }

engine::Routine FailAfterAFrame() {
  co_await engine::NextFrame{};
  throw std::runtime_error("routine failed");
}

engine::Routine WaitOn(AsyncProcessHandlePtr other, long* resumedAt) {
  co_await other->Wait();
  *resumedAt = engine::time().frameCount;
}

// Waits for the given routine as a nested one, so the recorded frame includes the step in which
// its end is noticed.
engine::Routine EndsAfter(engine::Routine wait, long* endedAt) {
  co_await engine::StartRoutine(nullptr, std::move(wait));
  *endedAt = engine::time().frameCount;
}

class AsyncProcessHandleTest : public testing::AppFixture {};

TEST_F(AsyncProcessHandleTest, IdsCountFromZeroAndTheResultIsTheLastValueYielded) {
  AsyncProcessHandlePtr counting = App::StartCoroutine(YieldOneTwoThree());
  AsyncProcessHandlePtr plain = App::StartCoroutine(WaitAFrame());
  AsyncProcessHandlePtr third = App::StartCoroutine(WaitAFrame());
  EXPECT_EQ(counting->Id(), 0);
  EXPECT_EQ(plain->Id(), 1);
  EXPECT_EQ(third->Id(), 2);
  int terminations = 0;
  counting->OnTerminate.Add(engine::Callback<>::Function(nullptr, [&] { ++terminations; }));
  // Enough frames for the three yields and the end after them.
  Frames(4);
  ASSERT_TRUE(counting->IsTerminated());
  EXPECT_EQ(std::any_cast<int>(counting->Result()), 3);
  EXPECT_EQ(std::any_cast<int>(counting->Task().Result()), 3);
  EXPECT_EQ(terminations, 1);
  EXPECT_TRUE(plain->IsTerminated());
  // A routine that yields no value ends with an empty result, which is not an error.
  EXPECT_FALSE(plain->Result().has_value());
  EXPECT_FALSE(plain->HasError());
}

TEST_F(AsyncProcessHandleTest, AStoppedRoutineLeavesItsHandleUnendedAndASecondStopFails) {
  AsyncProcessHandlePtr handle = App::StartCoroutine(Routine::WaitForFrames(10));
  long waiterResumed = -1;
  App::StartCoroutine(WaitOn(handle, &waiterResumed));
  // Stopping drops the routine's record without ending its handle: the task stays incomplete and
  // the waiter hangs. A second stop therefore finds no record and throws.
  App::StopCoroutine(handle);
  EXPECT_THROW(App::StopCoroutine(handle), engine::KeyNotFoundError);
  EXPECT_THROW(App::StopCoroutine(nullptr), engine::NullReferenceError);
  Frames(20);
  EXPECT_FALSE(handle->IsTerminated());
  EXPECT_FALSE(handle->Task().IsCompleted());
  EXPECT_EQ(waiterResumed, -1) << "waits for ever on a stopped routine";

  AsyncProcessHandlePtr quick = App::StartCoroutine(YieldOneTwoThree());
  Frames(4);
  EXPECT_THROW(App::StopCoroutine(quick), engine::KeyNotFoundError) << "an ended routine has no record";
  engine::Routine missing = WaitAFrame();
  // Release gives up ownership of the coroutine, so it has to be destroyed here. What remains is
  // an empty routine, which StartCoroutine refuses.
  missing.Release().destroy();
  EXPECT_THROW(App::StartCoroutine(std::move(missing)), engine::ArgumentNullError);
}

TEST_F(AsyncProcessHandleTest, AWaiterResumesAtTheFirstCheckAfterTheOtherEnded) {
  AsyncProcessHandlePtr handle = App::StartCoroutine(Routine::WaitForFrames(3));
  long resumedAt = -1;
  App::StartCoroutine(WaitOn(handle, &resumedAt));
  Frames(2);
  EXPECT_EQ(resumedAt, -1);
  Frames(1);
  EXPECT_TRUE(handle->IsTerminated());
  // The waiter resumes in frame 3 itself, not in frame 4.
  EXPECT_EQ(resumedAt, 3) << "checked after the routine ended in the same frame";
}

TEST_F(AsyncProcessHandleTest, AFailingRoutineEndsItsHandleAndIsLoggedOnlyWhileThrowExceptionIsOn) {
  ExpectErrors(1);
  AsyncProcessHandlePtr loud = App::StartCoroutine(FailAfterAFrame());
  // The setting is taken when a routine starts. The quiet one fails after it has been switched on
  // again and is still not logged, so only the loud one makes up the single expected error.
  App::DisableThrowException();
  AsyncProcessHandlePtr quiet = App::StartCoroutine(FailAfterAFrame());
  App::EnableThrowException();
  // Taken while both routines are alive. The loud one is gone after the first frame, and the quiet
  // one, which runs inside a wrapper, after the second.
  const int running = engine::routines::RunningCount();
  Frames(1);
  EXPECT_TRUE(loud->HasError());
  EXPECT_TRUE(quiet->IsTerminated() && quiet->HasError());
  EXPECT_TRUE(quiet->Task().IsFaulted());
  EXPECT_EQ(engine::routines::RunningCount(), running - 1) << "the quiet wrapper ends one frame later";
  Frames(1);
  EXPECT_EQ(engine::routines::RunningCount(), running - 2);
}

TEST_F(AsyncProcessHandleTest, ReadyMadeWaitsCountFramesOrSumFrameTimes) {
  long framesEnded = -1, secondsEnded = -1;
  App::StartCoroutine(EndsAfter(Routine::WaitForFrames(3), &framesEnded));
  App::StartCoroutine(EndsAfter(Routine::WaitFor(0.5f), &secondsEnded));
  Frames(8, 0.2f);
  // The wait itself ends in frame 3, and the routine around it notices in frame 4.
  EXPECT_EQ(framesEnded, 4) << "three frames, then the wait on the routine's end";
  // The sum goes 0.2, 0.4, 0.6 and passes 0.5 in frame 3; as above, one more frame goes by before
  // the end is noticed.
  EXPECT_EQ(secondsEnded, 4) << "0.2 + 0.2 + 0.2 reaches 0.5 at the third resume";
}

}  // namespace
}  // namespace Orvane
