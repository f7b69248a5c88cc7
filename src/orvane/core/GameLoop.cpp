/*
 * Makes one runner per timing, wraps each in a loop system and places these around the engine's
 * own systems, so a callable registered for a timing runs when the frame reaches that point. Init
 * has to come first, since LoopRunner, and with it registering and unregistering, throws while the
 * runners are unset. Callables and remembered disposables are both keyed by the target's id. The
 * overload that looks for interfaces ends in the one that takes a callable, which is where
 * disposables are recorded.
 */
#include "orvane/core/GameLoop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "orvane/core/PlayerLoopHelper.h"

namespace Orvane::PlayerLoop {
namespace {

using Position = PlayerLoopHelper::InsertPosition;

// The result refers into phases, so edits through it change the caller's vector, and it dangles
// once that vector reallocates.
engine::LoopSystem& Phase(std::vector<engine::LoopSystem>& phases, std::type_index type, const char* name) {
  const int index = PlayerLoopHelper::FindLoopSystemIndex(type, phases);
  if (index < 0) throw engine::IndexOutOfRangeError(std::string("The frame loop has no phase ") + name + ".");
  return phases[static_cast<size_t>(index)];
}

// What the phase already holds ends up between the two new systems.
template <class PhaseMarker>
void PutFirstAndLast(std::vector<engine::LoopSystem>& phases, engine::LoopSystem first, engine::LoopSystem last) {
  engine::LoopSystem& phase = Phase(phases, typeid(PhaseMarker), PhaseMarker::kName);
  PlayerLoopHelper::InsertSubSystem(phase, 0, std::move(first));
  PlayerLoopHelper::AppendSubSystem(phase, std::move(last));
}

// The "after" is searched again once the "before" is in place.
template <class PhaseMarker, class SystemMarker>
void PutAround(std::vector<engine::LoopSystem>& phases, engine::LoopSystem before, engine::LoopSystem after) {
  engine::LoopSystem& phase = Phase(phases, typeid(PhaseMarker), PhaseMarker::kName);
  PlayerLoopHelper::InsertSubSystem(phase, typeid(SystemMarker), Position::Before, std::move(before));
  PlayerLoopHelper::InsertSubSystem(phase, typeid(SystemMarker), Position::After, std::move(after));
}

size_t Index(PlayerLoopTiming timing) {
  const int i = static_cast<int>(timing);
  if (i < 0 || i >= kTimingCount) throw engine::IndexOutOfRangeError();
  return static_cast<size_t>(i);
}

// Relies on the enumerators' numbers: 2 to 5 give true, so PreStart (4) runs once while
// PreFixedUpdate (6) repeats.
bool RunsOnce(PlayerLoopTiming timing) {
  return timing >= PlayerLoopTiming::PreInitialization && timing <= PlayerLoopTiming::PostStart;
}

// Does nothing when the target lacks the interface. The method is called through the interface
// pointer, so the target's own override runs.
template <class Interface, void (Interface::*Method)()>
void RegisterIf(engine::Object& target, PlayerLoopTiming timing) {
  if (auto* implementation = dynamic_cast<Interface*>(&target))
    GameLoop::Register(target, engine::Callback<>::Function(&target, [implementation] { (implementation->*Method)(); }),
                       timing);
}

}  // namespace

void GameLoop::Init(engine::World& world) {
  world.quitting.Add(engine::Callback<>::Function(nullptr, &GameLoop::Quit, "GameLoop::Quit"));
  std::array<engine::LoopSystem, kTimingCount> systems;
  // Marker needs the timing as a compile-time constant, hence the expanded sequence 0 to 11
  // instead of a loop. Each system shares ownership of its runner, which therefore lives as long
  // as the system does.
  [&]<int... I>(std::integer_sequence<int, I...>) {
    ((loopRunners_[I] = std::make_shared<PlayerLoopRunner>(RunsOnce(PlayerLoopTiming(I))),
      systems[I] = PlayerLoopHelper::CreateLoopSystem<Marker<PlayerLoopTiming(I)>>(
          [runner = loopRunners_[I]] { runner->Run(); })),
     ...);
  }(std::make_integer_sequence<int, kTimingCount>{});

  // The edits go into a copy that SetLoop installs at the end, so a missing phase throws with the
  // world's loop still unchanged.
  std::vector<engine::LoopSystem> phases = world.Loop();
  namespace loop = engine::loop;
  // The indices are the PlayerLoopTiming values: systems[4] is PreStart and goes before the first
  // frames, systems[5] is PostStart and goes after them.
  PutFirstAndLast<loop::TimeUpdate>(phases, std::move(systems[0]), std::move(systems[1]));
  PutFirstAndLast<loop::Initialization>(phases, std::move(systems[2]), std::move(systems[3]));
  PutAround<loop::EarlyUpdate, loop::RunFirstFrames>(phases, std::move(systems[4]), std::move(systems[5]));
  PutAround<loop::FixedUpdate, loop::RunPhysicsStepCallbacks>(phases, std::move(systems[6]), std::move(systems[7]));
  PutAround<loop::Update, loop::RunFrameCallbacks>(phases, std::move(systems[8]), std::move(systems[9]));
  PutAround<loop::PreLateUpdate, loop::RunAfterFrameCallbacks>(phases, std::move(systems[10]), std::move(systems[11]));
  world.SetLoop(std::move(phases));
}

PlayerLoopRunner& GameLoop::LoopRunner(PlayerLoopTiming timing) {
  const auto& runner = loopRunners_[Index(timing)];
  if (!runner) throw engine::NullReferenceError("The framework's frame-loop systems are not installed.");
  return *runner;
}

// The runner comes first, so a bad timing throws before the target is remembered for disposal. A
// disposable target registered for three timings still gets one entry, and so one Dispose call.
void GameLoop::Register(engine::Object& target, engine::Callback<> action, PlayerLoopTiming timing) {
  LoopRunner(timing).Register(target.Id(), std::move(action));
  auto* disposable = dynamic_cast<IDisposable*>(&target);
  if (!disposable) return;
  auto known = [&](const auto& entry) { return entry.first == target.Id(); };
  if (std::none_of(disposables_.begin(), disposables_.end(), known))
    disposables_.emplace_back(target.Id(),
                              engine::Callback<>::Function(&target, [disposable] { disposable->Dispose(); }));
}

void GameLoop::Register(engine::Callback<> action, PlayerLoopTiming timing) {
  engine::Object* target = engine::objects::Find(action.Target());
  if (!target) throw engine::ArgumentNullError("target");
  Register(*target, std::move(action), timing);
}

// The checks are independent: a target with IUpdate and ILateUpdate is registered twice, at
// PreUpdate and PreLateUpdate. The two time-update timings have no interface here and are reached
// only by passing a callable.
void GameLoop::Register(engine::Object& target) {
  RegisterIf<IInitialize, &IInitialize::OnInitialize>(target, PlayerLoopTiming::PreInitialization);
  RegisterIf<IPostInitialize, &IPostInitialize::OnPostInitialize>(target, PlayerLoopTiming::PostInitialization);
  RegisterIf<IStart, &IStart::OnStartup>(target, PlayerLoopTiming::PreStart);
  RegisterIf<IPostStart, &IPostStart::OnPostStartup>(target, PlayerLoopTiming::PostStart);
  RegisterIf<IFixedUpdate, &IFixedUpdate::OnFixedUpdate>(target, PlayerLoopTiming::PreFixedUpdate);
  RegisterIf<IPostFixedUpdate, &IPostFixedUpdate::OnPostFixedUpdate>(target, PlayerLoopTiming::PostFixedUpdate);
  RegisterIf<IUpdate, &IUpdate::OnUpdate>(target, PlayerLoopTiming::PreUpdate);
  RegisterIf<IPostUpdate, &IPostUpdate::OnPostUpdate>(target, PlayerLoopTiming::PostUpdate);
  RegisterIf<ILateUpdate, &ILateUpdate::OnLateUpdate>(target, PlayerLoopTiming::PreLateUpdate);
  RegisterIf<IPostLateUpdate, &IPostLateUpdate::OnPostLateUpdate>(target, PlayerLoopTiming::PostLateUpdate);
}

void GameLoop::Unregister(engine::Object& target, PlayerLoopTiming timing) {
  LoopRunner(timing).Unregister(target.Id());
}

void GameLoop::Unregister(engine::Object& target) {
  for (int i = 0; i < kTimingCount; ++i) Unregister(target, PlayerLoopTiming(i));
  auto it = std::find_if(disposables_.begin(), disposables_.end(),
                         [&](const auto& entry) { return entry.first == target.Id(); });
  if (it == disposables_.end()) return;
  // Moved out and erased before the call, because Dispose may itself register or unregister and so
  // change the list; a nested Unregister of this target then finds no entry and does not dispose
  // it again.
  engine::Callback<> dispose = std::move(it->second);
  disposables_.erase(it);
  dispose();
}

void GameLoop::Quit() {
  for (const auto& runner : loopRunners_)
    if (runner) runner->Clear();
  // Emptying the member first lets a Dispose call change disposables_ without disturbing this
  // loop.
  auto disposables = std::exchange(disposables_, {});
  for (const auto& [target, dispose] : disposables) dispose();
}

}  // namespace Orvane::PlayerLoop
