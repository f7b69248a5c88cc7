#pragma once
// The framework's twelve systems in the engine's frame loop, each running a list
// of registered callables at its point of every frame. Installed once before the
// first scene; on quit the lists are cleared and registered disposables disposed.

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "orvane/core/PlayerLoopInterfaces.h"
#include "orvane/core/PlayerLoopRunner.h"

namespace Orvane::PlayerLoop {

enum class PlayerLoopTiming {
  PreTimeUpdate = 0,       // first in the time update
  PostTimeUpdate = 1,      // last in the time update
  PreInitialization = 2,   // first in the initialisation; runs once
  PostInitialization = 3,  // last in the initialisation; runs once
  PreStart = 4,            // before the components' first frames; runs once
  PostStart = 5,           // after them; runs once
  PreFixedUpdate = 6,      // before the components' physics steps
  PostFixedUpdate = 7,
  PreUpdate = 8,  // before the components' frames
  PostUpdate = 9,
  PreLateUpdate = 10,  // before the components' after-frame calls
  PostLateUpdate = 11,
};
inline constexpr int kTimingCount = 12;

namespace detail {
constexpr const char* MarkerName(PlayerLoopTiming timing) {
  constexpr const char* kNames[kTimingCount] = {
      "GameLoopPreTimeUpdate", "GameLoopPostTimeUpdate", "GameLoopPreInitialization", "GameLoopPostInitialization",
      "GameLoopPreStart",      "GameLoopPostStart",      "GameLoopPreFixedUpdate",    "GameLoopPostFixedUpdate",
      "GameLoopPreUpdate",     "GameLoopPostUpdate",     "GameLoopPreLateUpdate",     "GameLoopPostLateUpdate"};
  return kNames[static_cast<int>(timing)];
}
}  // namespace detail

class GameLoop {
 public:
  GameLoop() = delete;

  // The marker type of the system of one timing.
  template <PlayerLoopTiming Timing>
  struct Marker {
    static constexpr const char* kName = detail::MarkerName(Timing);
  };
  using GameLoopPreTimeUpdate = Marker<PlayerLoopTiming::PreTimeUpdate>;
  using GameLoopPostTimeUpdate = Marker<PlayerLoopTiming::PostTimeUpdate>;
  using GameLoopPreInitialization = Marker<PlayerLoopTiming::PreInitialization>;
  using GameLoopPostInitialization = Marker<PlayerLoopTiming::PostInitialization>;
  using GameLoopPreStart = Marker<PlayerLoopTiming::PreStart>;
  using GameLoopPostStart = Marker<PlayerLoopTiming::PostStart>;
  using GameLoopPreFixedUpdate = Marker<PlayerLoopTiming::PreFixedUpdate>;
  using GameLoopPostFixedUpdate = Marker<PlayerLoopTiming::PostFixedUpdate>;
  using GameLoopPreUpdate = Marker<PlayerLoopTiming::PreUpdate>;
  using GameLoopPostUpdate = Marker<PlayerLoopTiming::PostUpdate>;
  using GameLoopPreLateUpdate = Marker<PlayerLoopTiming::PreLateUpdate>;
  using GameLoopPostLateUpdate = Marker<PlayerLoopTiming::PostLateUpdate>;

  // The start-up hook: new runners, their systems put into the world's loop, and
  // Quit subscribed to its quitting. Fails with IndexOutOfRangeError when the
  // loop lacks a phase, with ArgumentError when a phase lacks the engine's system.
  static void Init(engine::World& world);

  // At most one callable per target and timing; a disposable target is
  // remembered for disposal. A timing outside 0 to 11 fails with IndexOutOfRangeError.
  static void Register(engine::Object& target, engine::Callback<> action, PlayerLoopTiming timing);
  // The target is the callable's own; one without a live target fails with ArgumentNullError.
  static void Register(engine::Callback<> action, PlayerLoopTiming timing);
  // Each of the ten interfaces that the target implements, at its timing.
  static void Register(engine::Object& target);
  static void Unregister(engine::Object& target, PlayerLoopTiming timing);
  // From all twelve runners; a remembered disposable is disposed and forgotten.
  static void Unregister(engine::Object& target);
  // On quit: clears every runner, then disposes every remembered disposable.
  static void Quit();

  static PlayerLoopRunner& LoopRunner(PlayerLoopTiming timing);

 private:
  inline static std::array<std::shared_ptr<PlayerLoopRunner>, kTimingCount> loopRunners_;
  inline static std::vector<std::pair<engine::ObjectId, engine::Callback<>>> disposables_;
};

}  // namespace Orvane::PlayerLoop
