#pragma once
// The framework's static facade over its root component: frame, physics-step and
// after-frame subscriptions, pause, focus and quit callbacks, timers, routines,
// and work handed to the main thread. Main thread unless said otherwise.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "orvane/core/DateTime.h"
#include "orvane/core/GlobalComponent.h"

namespace Orvane {

enum class UpdateMode : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
enum class TimeMode { Normal = 0, Unscaled = 1 };

class App {
 public:
  App() = delete;

  // 1970-01-01 00:00:00 UTC: the first-open timestamp of a store that has none.
  static constexpr DateTime UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

  // The start-up hook: makes the hidden "App" object with the root component,
  // which survives scene changes, loads the data file and records the first start.
  // Once per world; later calls return at once.
  static void Init(engine::World& world);
  // The root; throws NullReferenceError before Init.
  static GlobalComponent& Global() { return *globalComponent_; }

  // The scaled frame time for Normal, the unscaled one for any other value.
  static float DeltaTime(TimeMode mode = TimeMode::Normal);

  // Any mode but the three fails with an out-of-range error naming "mode".
  static void AddListener(UpdateMode mode, engine::Callback<> action);
  static void RemoveListener(UpdateMode mode, const engine::Callback<>& action);
  // Each callback is subscribed at most once.
  static void AddPauseCallback(engine::Callback<bool> callback);
  static void RemovePauseCallback(const engine::Callback<bool>& callback);
  static void AddFocusCallback(engine::Callback<bool> callback);
  static void RemoveFocusCallback(const engine::Callback<bool>& callback);
  static void AddQuitCallback(engine::Callback<> callback);
  static void RemoveQuitCallback(const engine::Callback<>& callback);

  static AsyncProcessHandlePtr StartCoroutine(engine::Routine routine);
  static void StopCoroutine(const AsyncProcessHandlePtr& handle);
  // Routines started afterwards take the new value.
  static void DisableThrowException() { Global().SetThrowException(false); }
  static void EnableThrowException() { Global().SetThrowException(true); }

  // Any thread: see GlobalComponent::ToMainThreadImpl.
  template <class... Args>
  static engine::Callback<Args...> ToMainThread(engine::Callback<Args...> action) {
    return Global().ToMainThreadImpl(std::move(action));
  }
  // Any thread: queues the work for the root's next drain.
  static void RunOnMainThread(std::function<void()> work);
  // Switches the engine's console on or off.
  static void EnableZephalDebugLog(bool enabled);

  static DelayHandlePtr Delay(float duration, std::function<void()> onComplete,
                              std::function<void(float)> onUpdate = {}, bool isLooped = false,
                              bool useRealTime = false);
  // The same, owned: the timer ends without completing once `owner` is destroyed.
  static DelayHandlePtr Delay(engine::Component* owner, float duration, std::function<void()> onComplete,
                              std::function<void(float)> onUpdate = {}, bool isLooped = false,
                              bool useRealTime = false);
  // A null handle is ignored.
  static void CancelDelay(const DelayHandlePtr& handle);
  static void PauseDelay(const DelayHandlePtr& handle);
  static void ResumeDelay(const DelayHandlePtr& handle);
  static void CancelAllDelay() { Global().CancelAllDelayHandle(); }
  static void PauseAllDelay() { Global().PauseAllDelayHandle(); }
  static void ResumeAllDelay() { Global().ResumeAllDelayHandle(); }

  // The time of the first start, from the data file; UnixEpoch when it has none.
  static DateTime GetAppFirstOpenTimestamp();

 private:
  inline static engine::Ref<GlobalComponent> globalComponent_;
  // The root's queue, for RunOnMainThread on threads that may not look the root up.
  inline static std::atomic<std::shared_ptr<MainThreadQueue>> queue_;
};

}  // namespace Orvane
