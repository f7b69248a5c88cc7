#include "orvane/core/GlobalComponent.h"

#include <algorithm>
#include <string>

namespace Orvane {
namespace {

// Owns the coroutine frame of the routine that the wrapper steps.
class OwnedRoutine {
 public:
  explicit OwnedRoutine(engine::Routine::Handle handle) : handle_(handle) {}
  OwnedRoutine(OwnedRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  OwnedRoutine(const OwnedRoutine&) = delete;
  OwnedRoutine& operator=(const OwnedRoutine&) = delete;
  OwnedRoutine& operator=(OwnedRoutine&&) = delete;
  ~OwnedRoutine() {
    if (handle_) handle_.destroy();
  }
  // Runs the routine to its next wait; its end and its error are in the promise.
  void Step() const { handle_.resume(); }
  bool Done() const { return handle_.done(); }
  engine::Routine::promise_type& Promise() const { return handle_.promise(); }

 private:
  engine::Routine::Handle handle_;
};

// The routine the engine resumes: it steps the inner routine and passes each of
// its waits on, so nested routines and waits behave as they would unwrapped, and
// turns the inner routine's end into the handle's.
engine::Routine ProcessRoutine(OwnedRoutine inner, bool throwException, AsyncProcessHandlePtr handle,
                               std::function<void()> terminated) {
  for (;;) {
    inner.Step();
    if (inner.Promise().exception) break;
    if (inner.Done()) {
      handle->Complete(std::move(inner.Promise().lastYield));
      terminated();
      co_return;
    }
    co_yield inner.Promise().wait;
  }
  std::exception_ptr error = inner.Promise().exception;
  handle->Error(error);
  terminated();
  if (throwException) std::rethrow_exception(error);
  co_await engine::NextFrame{};
}

}  // namespace

void GlobalComponent::Frame() {
  OnUpdate.Invoke();
  UpdateAllDelayHandle();
  toMainThreads_->Drain();
}

void GlobalComponent::CancelAllDelayHandle() {
  // Taken out first: a timer's callback may cancel all timers during the pass.
  std::vector<DelayHandlePtr> running = std::exchange(timers_, {});
  timersToAdd_.clear();
  for (const DelayHandlePtr& timer : running) timer->Cancel();
}

void GlobalComponent::PauseAllDelayHandle() {
  for (const DelayHandlePtr& timer : timers_) timer->Pause();
}

void GlobalComponent::ResumeAllDelayHandle() {
  for (const DelayHandlePtr& timer : timers_) timer->Resume();
}

void GlobalComponent::UpdateAllDelayHandle() {
  if (!timersToAdd_.empty()) {
    timers_.insert(timers_.end(), timersToAdd_.begin(), timersToAdd_.end());
    timersToAdd_.clear();
  }
  // By index and with the timer held: a callback may add timers, or cancel all
  // and so replace the list, which a range's iterators would not survive.
  for (size_t i = 0; i < timers_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    DelayHandlePtr timer = timers_[i];
    timer->Update();
  }
  std::erase_if(timers_, [](const DelayHandlePtr& timer) { return timer->IsDone(); });
}

AsyncProcessHandlePtr GlobalComponent::StartCoroutineInternal(engine::Routine routine) {
  engine::Routine::Handle inner = routine.Release();
  if (!inner) throw engine::ArgumentNullError("routine");
  const int id = currentRoutineId_++;
  auto handle = std::make_shared<AsyncProcessHandle>(id);
  auto terminated = [root = engine::Ref<GlobalComponent>(this), id] {
    if (GlobalComponent* r = root.TryGet()) r->runningCoroutines_.erase(id);
  };
  engine::RoutineHandle running =
      engine::StartRoutine(*this, ProcessRoutine(OwnedRoutine(inner), throwException_, handle, terminated));
  // One that ended within its first step, which runs inside the start, leaves no record.
  if (running.IsRunning() && !handle->IsTerminated()) runningCoroutines_[id] = running;
  return handle;
}

void GlobalComponent::StopCoroutineInternal(const AsyncProcessHandlePtr& handle) {
  if (!handle) throw engine::NullReferenceError("The routine handle is null.");
  auto it = runningCoroutines_.find(handle->Id());
  if (it == runningCoroutines_.end())
    throw engine::KeyNotFoundError("The given key '" + std::to_string(handle->Id()) +
                                   "' was not present in the dictionary.");
  engine::RoutineHandle running = it->second;
  runningCoroutines_.erase(it);
  engine::StopRoutine(running);
}

}  // namespace Orvane
