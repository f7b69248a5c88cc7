#pragma once
// The base of the components that play clips, and the frame-loop system that
// moves them all on once a frame, after the frame calls and before the after-frame calls.

#include <cstdint>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

// Which clock an animation follows: the game's scaled time, or real time (a panel
// that must move while the game is paused).
enum class AnimationUpdateMode { Normal, UnscaledTime };

class Animated : public Component {
 public:
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;

 protected:
  // Moves the animation on by `seconds` of its clock and sets the local values it drives.
  virtual void Advance(float seconds) = 0;
  void Enabled() override;
  void Disabled() override;

 private:
  friend class AnimationSystem;
  static constexpr uint32_t kUnlisted = ~0u;
  uint32_t slot_ = kUnlisted;

  ENGINE_CLASS(Animated, Component, (updateMode), (), ())
};

// Every enabled animation of a world, moved on by the RunAnimation system.
class AnimationSystem final : public WorldModule {
 public:
  void Add(Animated& animated);
  void Remove(Animated& animated);
  // One frame: each animation in the order it was enabled, on its own clock.
  void Run(const Time& time);

 private:
  std::vector<Animated*> items_;  // null where one left since the last run
  bool holes_ = false;
};

namespace animation {
// Adds the animation system to the world and the RunAnimation work to its loop, and
// registers the animation types for loading by name. Calling it again does nothing.
AnimationSystem& Install(World& world);
}  // namespace animation

}  // namespace engine
