/*
 * Forwards static calls to the one root component that Init creates, whose event lists, timers and
 * routines do the work. Init has to run before calls that go through Global. RunOnMainThread takes
 * the root's queue from an atomic pointer instead, so other threads can post without looking up
 * the root. The first-start time is kept through Data, which Init loads before it checks for the
 * key.
 */
#include "orvane/core/App.h"

#include <string>

#include "engine/core/Clock.h"
#include "orvane/core/Data.h"
#include "orvane/core/Invariant.h"

namespace Orvane {
namespace {

engine::Event<>& UpdateList(UpdateMode mode) {
  GlobalComponent& root = App::Global();
  switch (mode) {
    case UpdateMode::Update:
      return root.OnUpdate;
    case UpdateMode::FixedUpdate:
      return root.OnFixedUpdate;
    case UpdateMode::LateUpdate:
      return root.OnLateUpdate;
  }
  // A cast can give the enum a value outside its names: UpdateMode 3 matches no case, lands here
  // and is reported as "Actual value was 3."
  throw engine::ArgumentOutOfRangeError(
      "mode", "Specified argument was out of the range of valid values. (Parameter 'mode')\nActual value was " +
                  std::to_string(static_cast<int32_t>(mode)) + ".");
}

template <class... Args>
void AddOnce(engine::Event<Args...>& list, engine::Callback<Args...> callback) {
  // Removing first keeps a callback that is added twice from being called twice for one event.
  list.Remove(callback);
  list.Add(std::move(callback));
}

DateTime LocalNow() {
  const engine::DateTime now = engine::clock::LocalNow();
  // A simulated clock reads as UTC (design: same input, same game).
  const DateTimeKind kind = engine::clock::IsSimulated() ? DateTimeKind::Utc : DateTimeKind::Local;
  // FromCivil gives no value for fields that form no valid date; the epoch then stands in.
  return DateTime::FromCivil(now.year, now.month, now.day, now.hour, now.minute, now.second, kind)
      .value_or(App::UnixEpoch);
}

DelayHandlePtr Register(DelayHandle::Settings settings) {
  auto timer = std::make_shared<DelayHandle>(std::move(settings));
  // The root and the caller share one handle, so the caller can cancel, pause or resume the timer
  // the root holds.
  App::Global().RegisterDelayHandle(timer);
  return timer;
}

}  // namespace

void App::Init(engine::World& world) {
  if (globalComponent_) return;
  engine::Node& node = engine::Node::Create("App");
  auto& root = node.AddComponent<GlobalComponent>();
  // The root and its queue are set before the steps below, because AddFocusCallback reaches the
  // root through Global, which throws while the reference is empty.
  globalComponent_ = &root;
  queue_.store(root.Queue());
  Data::Init();
  AddFocusCallback(engine::Callback<bool>::Function(nullptr, &Data::OnApplicationFocus, "Data::OnApplicationFocus"));
  // Only a store without the key gets the present time, so later starts keep the first one. The
  // check needs the data that Data::Init loaded.
  if (!Data::HasKey(Invariant::FIRST_OPEN_TIMESTAMP_KEY)) Data::Save(Invariant::FIRST_OPEN_TIMESTAMP_KEY, LocalNow());
  world.DontDestroyOnLoad(node);
}

float App::DeltaTime(TimeMode mode) {
  const engine::Time& time = engine::time();
  return mode == TimeMode::Normal ? time.deltaTime : time.unscaledDeltaTime;
}

// Adds without removing first, unlike the pause, focus and quit callbacks below.
void App::AddListener(UpdateMode mode, engine::Callback<> action) { UpdateList(mode).Add(std::move(action)); }
void App::RemoveListener(UpdateMode mode, const engine::Callback<>& action) { UpdateList(mode).Remove(action); }

void App::AddPauseCallback(engine::Callback<bool> callback) { AddOnce(Global().OnGamePause, std::move(callback)); }
void App::RemovePauseCallback(const engine::Callback<bool>& callback) { Global().OnGamePause.Remove(callback); }
void App::AddFocusCallback(engine::Callback<bool> callback) { AddOnce(Global().OnGameFocus, std::move(callback)); }
void App::RemoveFocusCallback(const engine::Callback<bool>& callback) { Global().OnGameFocus.Remove(callback); }
void App::AddQuitCallback(engine::Callback<> callback) { AddOnce(Global().OnGameQuit, std::move(callback)); }
void App::RemoveQuitCallback(const engine::Callback<>& callback) { Global().OnGameQuit.Remove(callback); }

AsyncProcessHandlePtr App::StartCoroutine(engine::Routine routine) {
  return Global().StartCoroutineInternal(std::move(routine));
}

void App::StopCoroutine(const AsyncProcessHandlePtr& handle) { Global().StopCoroutineInternal(handle); }

void App::RunOnMainThread(std::function<void()> work) {
  // The loaded copy shares ownership, so the queue outlives the Post even if queue_ changes
  // meanwhile.
  std::shared_ptr<MainThreadQueue> queue = queue_.load();
  if (!queue) throw engine::NullReferenceError("The framework's root has not been made yet.");
  queue->Post(std::move(work));
}

void App::EnableZephalDebugLog(bool enabled) { engine::log::SetConsoleEnabled(enabled); }

DelayHandlePtr App::Delay(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
                          bool isLooped, bool useRealTime) {
  // A null owner marks a timer that is tied to no component.
  return Delay(nullptr, duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime);
}

DelayHandlePtr App::Delay(engine::Component* owner, float duration, std::function<void()> onComplete,
                          std::function<void(float)> onUpdate, bool isLooped, bool useRealTime) {
  return Register({duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, owner});
}

void App::CancelDelay(const DelayHandlePtr& handle) {
  if (handle) handle->Cancel();
}
void App::PauseDelay(const DelayHandlePtr& handle) {
  if (handle) handle->Pause();
}
void App::ResumeDelay(const DelayHandlePtr& handle) {
  if (handle) handle->Resume();
}

DateTime App::GetAppFirstOpenTimestamp() {
  return Data::Load<DateTime>(Invariant::FIRST_OPEN_TIMESTAMP_KEY, UnixEpoch);
}

}  // namespace Orvane
