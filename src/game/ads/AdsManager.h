#pragma once
// The game's ad facade. Here so far: the interstitial slot that screens call
// when they close, and the rewarded videos' request, which finds no video ready
// until the mediation comes with the ads.

#include <string_view>

#include "engine/scene/World.h"

namespace game {

class AdsManager : public engine::Component {
 public:
  // The interstitial slot: it shows nothing and runs `actionDone` at once; the
  // placement and the interval flag have no effect.
  static void ShowAdUnit(const engine::Callback<>& actionDone, std::string_view position,
                         bool ignoreAdsInterval = false) {
    actionDone();
  }
  // A rewarded video for the placement; `actionDone` runs once the reward is granted.
  // With no video ready the player is told so and `actionDone` does not run.
  static void ShowRewardVideo(const engine::Callback<>& actionDone, std::string_view position);

  ENGINE_CLASS_NOFIELDS(AdsManager, engine::Component)
};

}  // namespace game
