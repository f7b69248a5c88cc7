#pragma once
// The frame loop as data: phases of ordered, typed systems. Start-up code may
// read the loop and set a new one; each engine system is known by a marker type.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct LoopSystem {
  std::type_index type = typeid(void);
  std::string name;
  std::function<void()> update;  // may be empty
  std::vector<LoopSystem> subSystems;

  template <class Marker>
  static LoopSystem Make(std::function<void()> update = {}, std::string name = {}) {
    return {typeid(Marker), name.empty() ? std::string(Marker::kName) : std::move(name), std::move(update), {}};
  }
};

// Marker types of the engine's phases and systems, in the order of a frame.
namespace loop {
#define ENGINE_LOOP_MARKER(Name)                \
  struct Name {                                 \
    static constexpr const char* kName = #Name; \
  }
// Phases.
ENGINE_LOOP_MARKER(TimeUpdate);
ENGINE_LOOP_MARKER(Initialization);
ENGINE_LOOP_MARKER(EarlyUpdate);
ENGINE_LOOP_MARKER(FixedUpdate);  // its systems run once per physics step
ENGINE_LOOP_MARKER(Update);
ENGINE_LOOP_MARKER(PreLateUpdate);
ENGINE_LOOP_MARKER(PostLateUpdate);
ENGINE_LOOP_MARKER(EndOfFrame);
ENGINE_LOOP_MARKER(Destruction);
ENGINE_LOOP_MARKER(PreferenceCommit);
// Systems.
ENGINE_LOOP_MARKER(UpdateTime);
ENGINE_LOOP_MARKER(ReadInput);
ENGINE_LOOP_MARKER(RunFirstFrames);
ENGINE_LOOP_MARKER(RunPhysicsStepCallbacks);
ENGINE_LOOP_MARKER(SimulatePhysics);
ENGINE_LOOP_MARKER(RunPhysicsStepWaits);
ENGINE_LOOP_MARKER(RunFrameCallbacks);
ENGINE_LOOP_MARKER(RunPostedWork);
ENGINE_LOOP_MARKER(RunRoutines);
ENGINE_LOOP_MARKER(RunTweens);
ENGINE_LOOP_MARKER(UpdateNavigation);
ENGINE_LOOP_MARKER(RunAnimation);
ENGINE_LOOP_MARKER(RunLateFirstFrames);
ENGINE_LOOP_MARKER(RunAfterFrameCallbacks);
ENGINE_LOOP_MARKER(UpdateLayout);
ENGINE_LOOP_MARKER(UpdateAudio);
ENGINE_LOOP_MARKER(Draw);
ENGINE_LOOP_MARKER(RunEndOfFrameWaits);
ENGINE_LOOP_MARKER(DestroyPending);
ENGINE_LOOP_MARKER(LoadPendingScenes);
ENGINE_LOOP_MARKER(CommitPreferences);
#undef ENGINE_LOOP_MARKER
}  // namespace loop

// Index of the last system of `type` in `systems`, or -1.
int FindLoopSystem(const std::vector<LoopSystem>& systems, std::type_index type);

}  // namespace engine
