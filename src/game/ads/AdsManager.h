#pragma once
// The game's ad facade over the mediation service. The rewarded video: a
// placement asks for one, and its completion runs once the reward is granted; the
// units load with retries once the service is started. The interstitial slot that
// screens call when they close shows nothing. Every ad step is reported to
// analytics, rewards and revenue to attribution.

#include <array>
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
  // Networks whose impressions count as ad impressions only from the bidding units.
  static constexpr std::array<const char*, 4> Network_Admob{"Google AdMob", "Google AdMob Native", "AdMob Native",
                                                            "AdMob"};
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isAdsShowing = false;

  // The reward is granted this long (real time) after the service reports it.
  static constexpr float kRewardWait = 0.3f;
  static constexpr float kReloadDelay = 1;
  static constexpr float kFirstInterstitialDelay = 1;
  static constexpr float kBannerMessageDelay = 2;
  static constexpr int kMaxBackoffExponent = 6;
  // Revenue accumulated since the last threshold event, in US dollars.
  static constexpr const char* kTroasCacheKey = "TaichiTroasCache";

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
  // For a scene's test buttons.
  void TestReward();
  void TestInter();
  static void CheckShowAdsIOS(const engine::Callback<>& actionDone, std::string_view position) {
    ShowAdUnit(actionDone, position, false);
  }
  static void ShowNoInternetConnection();

 protected:
  void Created() override;
  void Paused(bool paused) override;

 private:
  void OnInitialized();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void LoadInterstitial();
  void LoadInterstitialLater();
  void OnInterstitialLoaded(const std::string& unit, const services::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& unit, const services::AdError& error);
  void OnRewardedLoaded(const std::string& unit, const services::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unit, const services::AdError& error);
  void OnRewardedDisplayed(const std::string& unit, const services::AdInfo& info);
  void OnRewardedDisplayFailed(const std::string& unit, const services::AdError& error, const services::AdInfo& info);
  void OnRewardedClicked(const std::string& unit, const services::AdInfo& info);
  void OnRewardedHidden(const std::string& unit, const services::AdInfo& info);
  void OnRewardReceived(const std::string& unit, const services::AdInfo& info);
  void OnRevenuePaid(const std::string& unit, const services::AdInfo& info);
  static void ImpressionSuccessEvent(const services::AdInfo& adInfo);
  static void LogTestMessage();
  void LoadRewardedLater(float delay);
  engine::Routine IE_LoadRewardedAd(float delay);
  engine::Routine IE_Reward();
  static float Backoff(int failures);

  bool initialized_ = false;

  ENGINE_CLASS(AdsManager, engine::Component,
               (interstitialRetryAttempt, rewardedRetryAttempt, isAdsShowing, InitMaxSDK, TestReward, TestInter), (),
               ())
};

}  // namespace game
