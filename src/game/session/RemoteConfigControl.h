#pragma once
// The remote settings with their local defaults. Here so far: the values other
// parts read; the fetch and the cache come with the remote configuration.

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace game {

class RemoteConfigControl : public engine::Component {
 public:
  inline static engine::Ref<RemoteConfigControl> instance;

  static constexpr int kDefaultOpenCloseStoreInterInterval = 15;
  static constexpr int kDefaultStartCash = 100;
  static constexpr int kDefaultStartEnergy = 100;
  static constexpr int kDefaultRateDayInterval = 20;
  static constexpr int kDefaultCheckoutInterInterval = 5;
  static constexpr float kDefaultTaichiThreshold = 0.01f;
  static constexpr int kDefaultRewardItemBoxInterval = 60;
  static constexpr int kDefaultRewardItemBoxStayTime = 90;

  // The units of the bidding network whose impressions count as ad impressions.
  inline static std::vector<std::string> IdsAdmobBidding;

  // Toggles of the store sign between two interstitial requests.
  int openCloseStoreInterInterval = kDefaultOpenCloseStoreInterInterval;
  // Cash and energy of a new game.
  int startCash = kDefaultStartCash;
  int startEnergy = kDefaultStartEnergy;
  // Game days between two offers of the rate-us dialog (-1: every day).
  int rateDayInterval = kDefaultRateDayInterval;
  // Checkouts between two interstitial requests.
  int checkout_inter_interval = kDefaultCheckoutInterInterval;
  // Ad revenue, in US dollars, that makes one threshold event.
  float taichi_threshold = kDefaultTaichiThreshold;
  // Seconds between timed gift boxes, and seconds one stays.
  int rewardItemBoxInterval = kDefaultRewardItemBoxInterval;
  int rewardItemBoxStayTime = kDefaultRewardItemBoxStayTime;

  // The scene's value, or the default when the scene has no remote settings.
  static int OpenCloseStoreInterInterval() {
    RemoteConfigControl* config = instance.TryGet();
    return config ? config->openCloseStoreInterInterval : kDefaultOpenCloseStoreInterInterval;
  }
  static int StartCash() { return instance ? instance->startCash : kDefaultStartCash; }
  static int StartEnergy() { return instance ? instance->startEnergy : kDefaultStartEnergy; }
  static int RateDayInterval() { return instance ? instance->rateDayInterval : kDefaultRateDayInterval; }
  static int CheckoutInterInterval() {
    return instance ? instance->checkout_inter_interval : kDefaultCheckoutInterInterval;
  }
  static float TaichiThreshold() { return instance ? instance->taichi_threshold : kDefaultTaichiThreshold; }
  static int RewardItemBoxInterval() {
    return instance ? instance->rewardItemBoxInterval : kDefaultRewardItemBoxInterval;
  }
  static int RewardItemBoxStayTime() {
    return instance ? instance->rewardItemBoxStayTime : kDefaultRewardItemBoxStayTime;
  }

 protected:
  void Created() override { instance = this; }

  ENGINE_CLASS(RemoteConfigControl, engine::Component,
               (openCloseStoreInterInterval, startCash, startEnergy, rateDayInterval, checkout_inter_interval,
                taichi_threshold, rewardItemBoxInterval, rewardItemBoxStayTime),
               (), ())
};

}  // namespace game
