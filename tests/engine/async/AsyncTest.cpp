/*
 * Steps routines, tweens and tasks through simulated frames and checks when each goes on, ends or
 * is dropped. Nothing waits on real time: Frames advances the world by a fixed step, and waits
 * count that time. Routines leave a trace of strings in a component, tweens are read off a
 * transform, and tasks are completed by hand or by a delay. Much of it concerns lifetime, such as
 * a target destroyed from its own callback or a task that never finishes.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Walker : public Component {
 public:
  std::vector<std::string> steps;
  Routine Walk() {
    steps.push_back("start");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await WaitSeconds{0.5f};
    steps.push_back("half second");
    // The yielded value is kept for the end callback, and yielding also gives up the rest of the
    // frame, so "end" is recorded one frame after "half second".
    co_yield 42;
    steps.push_back("end");
  }
  Routine DestroyMyself() {
    co_await NextFrame{};
    // The routine destroys the node it runs on, so its own coroutine state must stay valid until
    // it suspends at the next wait.
    Destroy(GetNode());
    co_await NextFrame{};
    steps.push_back("after destroy");  // never reached: the node is gone
  }
  ENGINE_CLASS_NOFIELDS(Walker, Component)
};

class AsyncTest : public ::testing::Test {
 protected:
  AsyncTest() {
    routines::Install(world);
    tween::Install(world);
  }
  // At the default step, five frames make half a second and ten make one.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.RunFrame(dt);
  }
  World world;
};

TEST_F(AsyncTest, RoutineRunsItsFirstStepInsideTheStartCallAndWaitsAsAsked) {
  Node& n = Node::Create("walker");
  Walker& w = n.AddComponent<Walker>();
  RoutineEnd end;
  bool ended = false;
  StartRoutine(w, w.Walk(), [&](const RoutineEnd& e) {
    end = e;
    ended = true;
  });
  EXPECT_EQ(w.steps, std::vector<std::string>{"start"});
  Frames(1);
  EXPECT_EQ(w.steps.back(), "frame");
  // The half second counts from the frame that resumed the routine, so four frames fall short and
  // the fifth completes it.
  Frames(4);
  EXPECT_EQ(w.steps.back(), "frame") << "0.4 s is not half a second";
  Frames(1);
  EXPECT_EQ(w.steps.back(), "half second");
  Frames(1);
  ASSERT_TRUE(ended);
  // any_cast needs the exact type that was yielded, an int, and throws for another.
  EXPECT_EQ(std::any_cast<int>(end.lastYield), 42);
}

TEST_F(AsyncTest, RoutineEndsWithItsNodeAndIsSafeWhenItDestroysIt) {
  Node& a = Node::Create("a");
  Walker& wa = a.AddComponent<Walker>();
  RoutineHandle h = StartRoutine(wa, wa.Walk());
  // Deactivating the node ends the routine instead of pausing it: after reactivation the trace
  // still holds only "start".
  a.SetActive(false);
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  a.SetActive(true);
  Frames(3);
  EXPECT_EQ(wa.steps, std::vector<std::string>{"start"});

  Node& b = Node::Create("b");
  Walker& wb = b.AddComponent<Walker>();
  RoutineHandle hb = StartRoutine(wb, wb.DestroyMyself());
  Frames(3);
  EXPECT_FALSE(hb.IsRunning());
  EXPECT_EQ(routines::RunningCount(), 0);
}

TEST_F(AsyncTest, TweenEasesOutQuadByDefaultAndCompletesOnce) {
  Node& n = Node::Create("box");
  int completions = 0;
  tween::MoveX(n.GetTransform(), 10, 1.0f).OnComplete([&] { ++completions; });
  Frames(5);
  // Ease-out quad is 1 - (1 - t)^2, so halfway in time the box has covered 0.75 of the way, at
  // 7.5.
  EXPECT_NEAR(n.GetTransform().Position().x, 10 * (1 - 0.25f), 1e-3f);
  // These frames run half a second past the end, to show that the value stops at 10 and the
  // callback is not repeated.
  Frames(10);
  EXPECT_FLOAT_EQ(n.GetTransform().Position().x, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(AsyncTest, TweenDiesWithItsTargetEvenInsideItsOwnCallback) {
  Node& n = Node::Create("box");
  tween::Scale(n.GetTransform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { Destroy(n); });
  // Three frames cover 0.3 of the one-second tween, so it cannot have ended by finishing. Only the
  // loss of its target explains a count of 0.
  Frames(3);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(AsyncTest, SequencePlaysInOrderAndLoopsForEver) {
  Node& n = Node::Create("jiggle");
  Transform& t = n.GetTransform();
  std::vector<float> seen;
  Tween seq = tween::Sequence(&t);
  seq.Append(tween::ScaleX(t, 0.9f, 0.5f).SetEase(Ease::Linear))
      .Append(tween::ScaleX(t, 1.1f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { seen.push_back(t.LocalScale().x); })
      .SetLoops(-1);
  Frames(5);
  EXPECT_NEAR(t.LocalScale().x, 0.9f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(t.LocalScale().x, 1.1f, 1e-4f);
  // Ten frames are one more full pass, and the callback at the end of each pass has now run twice.
  Frames(10);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seq.IsActive());
  // An endless sequence stays active until it is killed, and its steps must not stay behind as
  // active tweens.
  seq.Kill();
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(AsyncTest, TasksCompleteWithTheirSourcesAndWhenAllWaitsForEvery) {
  TaskCompletionSource<int> a;
  TaskCompletionSource<void> b;
  // The task is taken by value, so it lives in the coroutine's own state while that is suspended.
  // A reference could outlast what it refers to.
  auto sum = [](Task<int> x) -> Task<int> { co_return co_await x + 1; };
  Task<int> plusOne = sum(a.GetTask());
  Task<void> delay = Delay(0.25f);
  Task<void> all = WhenAll({b.GetTask(), delay});
  // Setting the result resumes the waiting coroutine inside this call, so plusOne is ready without
  // a frame: 41 + 1.
  a.TrySetResult(41);
  EXPECT_EQ(plusOne.Result(), 42);
  b.TrySetResult();
  EXPECT_FALSE(all.IsCompleted());
  // The delay of 0.25 s ends in the third frame, at 0.3 s.
  Frames(3);
  EXPECT_TRUE(all.IsCompleted());
  CancellationTokenSource cancel;
  Task<void> canceled = Delay(10, false, cancel.Token());
  cancel.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());
}

// What a continuation holds goes with the last owner of its task, also when the task never ends.
// The delay's token outlives the wait; under the address sanitizer a ring between them leaks.
TEST_F(AsyncTest, UnfinishedTasksFreeTheirContinuationsWhenDropped) {
  // Each continuation below copies marker, so watch expires only once the last of them has been
  // freed.
  auto marker = std::make_shared<int>(0);
  std::weak_ptr<int> watch = marker;
  int seen = 0;
  {
    TaskCompletionSource<int> answered;
    answered.GetTask().ContinueWith([marker, &seen](const Task<int>& done) { seen = done.Result(); });
    answered.TrySetResult(7);
    TaskCompletionSource<void> never;
    never.GetTask().ContinueWith([marker](const Task<void>& done) { done.Result(); });
    Task<void> all = WhenAll({never.GetTask(), TaskCompletionSource<void>().GetTask()});
    all.ContinueWith([marker] {});
    CancellationTokenSource longLived;
    // This delay finishes within the three frames while its token source is still alive, so the
    // token must not keep the continuation.
    Delay(0.1f, false, longLived.Token()).ContinueWith([marker] {});
    Frames(3);
  }
  EXPECT_EQ(seen, 7);
  // This drops the test's own reference. Any count left after it would come from a continuation
  // that was not freed.
  marker.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
