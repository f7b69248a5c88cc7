/*
 * Sets the world's time scale by priority, pause over slow motion over game speed, then adds the
 * frame's scaled and unscaled deltas to two clocks.
 */
#include "game/store/TimeManager.h"

namespace game {
namespace {
constexpr float kSlowMotionScale = 0.2f;
}

void TimeManager::Created() {
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
}

void TimeManager::Frame() {
  engine::Time& time = GetWorld().GetTime();
  time.timeScale = pause ? 0.0f : (focus ? kSlowMotionScale : expectedTimeScale);
  gameTime_ += time.deltaTime;
  unscaledGameTime_ += time.unscaledDeltaTime;
}

}  // namespace game
