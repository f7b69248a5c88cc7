/*
 * Completes tasks without a coroutine: cancellation callbacks, timed delays, and a join over
 * several tasks. A delay keeps its state in a shared waiter, which a posted poll checks against
 * the world's clock until time runs out or the token is canceled. Completion goes through the
 * TrySet calls, where the first one to arrive decides the outcome and later ones change nothing.
 */
#include "engine/async/Task.h"

#include "engine/scene/World.h"

namespace engine {

void CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return;
  if (state_->canceled)
    callback();
  else
    state_->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::Cancel() {
  if (state_->canceled) return;
  state_->canceled = true;
  // The flag is already set and the list moved out, so a callback that registers another one has
  // it run at once instead of growing the vector being looped over.
  auto callbacks = std::move(state_->callbacks);
  for (auto& c : callbacks) c();
}

namespace {

// Completes delays from the frame loop; lives in the world's posted work.
struct DelayWaiter {
  TaskCompletionSource<void> source;
  double until;
  bool realTime;
  CancellationToken token;
};

void Poll(const std::shared_ptr<DelayWaiter>& waiter) {
  if (!World::Exists()) return;
  World& world = World::Current();
  const Time& t = world.GetTime();
  // Cancellation is tested before the clock, so it wins when both hold at the same poll.
  if (waiter->token.IsCancellationRequested()) {
    waiter->source.TrySetCanceled();
    return;
  }
  double now = waiter->realTime ? t.unscaledTime : t.time;
  if (now >= waiter->until) {
    waiter->source.TrySetResult();
    return;
  }
  // The posted lambda's shared pointer keeps the waiter alive until the next poll.
  world.Post([waiter] { Poll(waiter); });
}

}  // namespace

Task<void> Delay(float seconds, bool realTime, CancellationToken token) {
  auto waiter = std::make_shared<DelayWaiter>();
  const Time& t = World::Current().GetTime();
  waiter->until = (realTime ? t.unscaledTime : t.time) + seconds;
  waiter->realTime = realTime;
  waiter->token = std::move(token);
  Task<void> task = waiter->source.GetTask();
  // The token may outlive the wait, and the wait holds the token: a weak capture breaks the ring.
  std::weak_ptr<DelayWaiter> weak = waiter;
  // Registered before the zero-length check below: a token canceled already ends the task as
  // canceled, even for seconds <= 0, because the later TrySetResult finds it done.
  waiter->token.Register([weak] {
    if (std::shared_ptr<DelayWaiter> pending = weak.lock()) pending->source.TrySetCanceled();
  });
  if (seconds <= 0)
    waiter->source.TrySetResult();
  else
    World::Current().Post([waiter] { Poll(waiter); });
  return task;
}

Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  auto source = std::make_shared<TaskCompletionSource<void>>();
  // Starts at the full count because ContinueWith runs at once on finished tasks. Counting up
  // while attaching could reach zero early; with three tasks, one of them done, it simply goes
  // from 3 to 2.
  auto remaining = std::make_shared<size_t>(tasks.size());
  auto firstError = std::make_shared<std::exception_ptr>();
  Task<void> all = source->GetTask();
  // With no tasks, no continuation would ever bring the count to zero.
  if (tasks.empty()) {
    source->TrySetResult();
    return all;
  }
  for (const Task<void>& task : tasks) {
    task.ContinueWith([source, remaining, firstError](const Task<void>& done) {
      // First means first to finish, not first in the list. Cancellation counts as a fault here,
      // and a fault does not cut the wait short.
      if (done.IsFaulted() && !*firstError) *firstError = done.Exception();
      if (--*remaining == 0) {
        if (*firstError)
          source->TrySetException(*firstError);
        else
          source->TrySetResult();
      }
    });
  }
  return all;
}

Task<void> CompletedTask() {
  TaskCompletionSource<void> source;
  source.TrySetResult();
  return source.GetTask();
}

}  // namespace engine
