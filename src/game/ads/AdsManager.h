#pragma once
// The game's ad facade. The rewarded video: a placement asks for one, and its
// completion runs once the reward is granted; the unit loads with retries once the
// mediation service is started. The interstitial slot that screens call when they
// close shows nothing.

#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/scene/World.h"
#include "services/MediationPort.h"

namespace game {

class AdsManager : public engine::Component {
 public:
  inline static engine::Ref<AdsManager> instance;

  // The completion of the rewarded video being shown; cleared once it has run.
  inline static engine::Callback<> actionRewarded;
  // The placement of the last rewarded request.
  inline static std::string rewardAdsPosition;
  int rewardedRetryAttempt = 0;
  bool isAdsShowing = false;

  // The reward is granted this long (real time) after the service reports it.
  static constexpr float kRewardWait = 0.3f;
  static constexpr float kReloadDelay = 1;
  static constexpr int kMaxBackoffExponent = 6;

  // Shows a rewarded video for the placement; `actionDone` runs after the reward.
  // When no video is ready the player hears so and nothing is granted.
  static void ShowRewardVideo(const engine::Callback<>& actionDone, std::string_view position);
  // Whether the rewarded unit has a loaded ad.
  static bool IsRewardedAdsReady();
  // The interstitial slot: it shows nothing and runs `actionDone` at once; the
  // placement and the interval flag have no effect.
  static void ShowAdUnit(const engine::Callback<>& actionDone, std::string_view position,
                         bool ignoreAdsInterval = false) {
    actionDone();
  }
  // Starts the mediation service (after the player's consent).
  void InitMaxSDK();

 protected:
  void Created() override;

 private:
  void OnInitialized();
  void OnRewardedLoaded(const std::string& unit, const services::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unit, const services::AdError& error);
  void OnRewardedDisplayed(const std::string& unit, const services::AdInfo& info);
  void OnRewardedDisplayFailed(const std::string& unit, const services::AdError& error, const services::AdInfo& info);
  void OnRewardedHidden(const std::string& unit, const services::AdInfo& info);
  void OnRewardReceived(const std::string& unit, const services::AdInfo& info);
  void LoadRewardedLater(float delay);
  engine::Routine IE_LoadRewardedAd(float delay);
  engine::Routine IE_Reward();
  static std::string RewardedUnit();

  bool initialized_ = false;

  ENGINE_CLASS(AdsManager, engine::Component, (rewardedRetryAttempt, isAdsShowing, InitMaxSDK), (), ())
};

}  // namespace game
