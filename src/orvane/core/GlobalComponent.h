#pragma once
// The framework's hidden root component: it fans the engine's frame, physics-step,
// after-frame, pause, focus and quit calls out to subscribers, runs the timers,
// drains the main-thread queue and runs the routines started through App.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"
#include "orvane/core/AsyncProcessHandle.h"
#include "orvane/core/DelayHandle.h"
#include "orvane/core/MainThreadQueue.h"

namespace Orvane {

class GlobalComponent final : public engine::Component {
 public:
  // Called in subscription order; one that throws ends that notification (and,
  // for OnUpdate, the frame's timer pass and queue drain).
  engine::Event<> OnUpdate;
  engine::Event<> OnFixedUpdate;
  engine::Event<> OnLateUpdate;
  engine::Event<bool> OnGamePause;
  engine::Event<bool> OnGameFocus;
  engine::Event<> OnGameQuit;

  // Any thread: queues work for the next drain.
  void RunOnMainThreadImpl(std::function<void()> work) { toMainThreads_->Post(std::move(work)); }
  // A callable that, called on any thread, queues a call of `action` with the
  // arguments of that moment. A missing action gives the arity's one do-nothing callable.
  template <class... Args>
    requires(sizeof...(Args) <= 3)
  engine::Callback<Args...> ToMainThreadImpl(engine::Callback<Args...> action) const;
  // The queue itself, for producers on other threads, which may not look the root up.
  const std::shared_ptr<MainThreadQueue>& Queue() const { return toMainThreads_; }

  // Timers: a new one joins the running list at the next timer pass.
  void RegisterDelayHandle(DelayHandlePtr timer) { timersToAdd_.push_back(std::move(timer)); }
  void CancelAllDelayHandle();
  void PauseAllDelayHandle();
  void ResumeAllDelayHandle();
  void UpdateAllDelayHandle();

  // Starts a routine on the root, so it goes on while its caller is inactive.
  AsyncProcessHandlePtr StartCoroutineInternal(engine::Routine routine);
  // Throws KeyNotFoundError when the routine has ended or was stopped already.
  void StopCoroutineInternal(const AsyncProcessHandlePtr& handle);
  // Whether a failing routine's error is raised again to the engine's log.
  bool ThrowException() const { return throwException_; }
  void SetThrowException(bool value) { throwException_ = value; }

 protected:
  void Frame() override;
  void PhysicsStep() override { OnFixedUpdate.Invoke(); }
  void AfterFrame() override { OnLateUpdate.Invoke(); }
  void Paused(bool paused) override { OnGamePause.Invoke(paused); }
  void FocusChanged(bool focused) override { OnGameFocus.Invoke(focused); }
  void Quitting() override { OnGameQuit.Invoke(); }

 private:
  std::shared_ptr<MainThreadQueue> toMainThreads_ = std::make_shared<MainThreadQueue>();
  std::vector<DelayHandlePtr> timers_;
  std::vector<DelayHandlePtr> timersToAdd_;
  std::unordered_map<int, engine::RoutineHandle> runningCoroutines_;
  int currentRoutineId_ = 0;
  bool throwException_ = true;

  ENGINE_CLASS_NOFIELDS(GlobalComponent, engine::Component)
};

template <class... Args>
  requires(sizeof...(Args) <= 3)
engine::Callback<Args...> GlobalComponent::ToMainThreadImpl(engine::Callback<Args...> action) const {
  if (!action) {
    static const auto nothing = engine::Callback<Args...>::Function(nullptr, [](Args...) {}, "nothing");
    return nothing;
  }
  // Ownerless, so calling it touches no engine object off the main thread.
  return engine::Callback<Args...>::Function(
      nullptr,
      [queue = toMainThreads_, action = std::move(action)](Args... args) {
        queue->Post([action, ... args = std::move(args)] { action(args...); });
      },
      "ToMainThread");
}

}  // namespace Orvane
