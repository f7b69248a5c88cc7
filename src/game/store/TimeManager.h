#pragma once
// The time-scale keeper (pause, slow motion, game speed) and the game-time clock.

#include "engine/scene/World.h"

namespace game {

class TimeManager : public engine::Component {
 public:
  inline static engine::Ref<TimeManager> instance;

  // The game speed (1 or 2) when neither paused nor slowed.
  float expectedTimeScale = 1;
  // A slow-motion request.
  bool focus = false;
  // Set while the end-of-day report is open.
  bool pause = false;

  void SetTimeScale(float timeScale) { expectedTimeScale = timeScale; }
  // Seconds since the scene started, scaled and unscaled.
  float gameTime() const { return gameTime_; }
  float unscaledGameTime() const { return unscaledGameTime_; }

 protected:
  void Created() override;
  void Frame() override;

 private:
  float gameTime_ = 0;
  float unscaledGameTime_ = 0;
  ENGINE_CLASS(TimeManager, engine::Component, (expectedTimeScale, focus, pause, SetTimeScale), (), ())
};

}  // namespace game
