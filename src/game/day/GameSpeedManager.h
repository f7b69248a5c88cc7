#pragma once
// The game speed: the speed button doubles it until the stop button sets it back.

#include "game/store/Singleton.h"

namespace game {

class GameSpeedManager : public Singleton<GameSpeedManager> {
 public:
  static constexpr float kFastSpeed = 2;

  engine::Ref<engine::Node> speedUpBtn, stopBtn;
  // An icon on the speed button, hidden at the start.
  engine::Ref<engine::Node> inconads;

  // The time scale that the time keeper aims for when not paused or slowed.
  void SpeedUp(float speed);
  void OnSpeedClick() { SpeedUpForrever(); }
  void SpeedUpForrever();
  void OnStopClick();
  void LoadiconAds();

 protected:
  void FirstFrame() override { LoadiconAds(); }

  ENGINE_CLASS(GameSpeedManager, Singleton<GameSpeedManager>,
               (speedUpBtn, stopBtn, inconads, SpeedUp, OnSpeedClick, SpeedUpForrever, OnStopClick, LoadiconAds), (),
               ())
};

}  // namespace game
