#pragma once
// The remote settings with their local defaults: the last values received are
// cached in the preference store and are the next start's defaults; one fetch a
// session, and OnFetchDone once this session's values are final.

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "services/DependencyStatus.h"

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
  // The ad network's placeholder unit, in its format.
  static constexpr const char* kDefaultIdAdmobBidding = "ca-app-pub-0000000~000";

  // Raised once, when this session's values are final.
  engine::Event<> OnFetchDone;
  bool fetchDone = false;

  int fullads_enable = 1;
  int banner_enable = 1;
  int startapp_enable = 1;
  int ads_interval = 20;
  int time_load_startapp = 6;
  // Ad revenue, in US dollars, that makes one threshold event.
  float taichi_threshold = kDefaultTaichiThreshold;
  // Game days between two offers of the rate-us dialog (-1: every day).
  int rateDayInterval = kDefaultRateDayInterval;
  // Toggles of the store sign between two interstitial requests.
  int openCloseStoreInterInterval = kDefaultOpenCloseStoreInterInterval;
  // Cash and energy of a new game.
  int startEnergy = kDefaultStartEnergy;
  int startCash = kDefaultStartCash;
  int minEnergyDelivery = 5;
  // Checkouts between two interstitial requests.
  int checkout_inter_interval = kDefaultCheckoutInterInterval;
  // Seconds between timed gift boxes, and seconds one stays.
  int rewardItemBoxInterval = kDefaultRewardItemBoxInterval;
  int rewardItemBoxStayTime = kDefaultRewardItemBoxStayTime;
  // Ad units, separated by "|"; the list below is built from it at the start.
  inline static std::string ID_Admob_Bidding = kDefaultIdAdmobBidding;
  inline static std::vector<std::string> IdsAdmobBidding;
  services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;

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

  // Reads the cached values (the defaults for absent ones), then the ad units.
  void LoadData();
  // Caches every value (no flush).
  void SaveData() const;
  static void ParseIdAdmobBidding();

 protected:
  void Created() override { instance = this; }
  void FirstFrame() override;

 private:
  void InitializeFirebase();
  void FetchDataAsync();
  void FetchComplete(bool canceled, bool faulted);
  // Takes the fetched values; one that is not finite or does not fit its field is left as it was.
  void RefrectProperties();
  void Finish();

  // The tasks under way are held here, not by their own continuations: a continuation that held
  // its task would keep both alive for ever if the game quits before the task ends.
  engine::Task<services::DependencyStatus> dependencyCheck_;
  engine::Task<void> fetch_;

  ENGINE_CLASS(RemoteConfigControl, engine::Component,
               (fullads_enable, banner_enable, startapp_enable, ads_interval, time_load_startapp, taichi_threshold,
                rateDayInterval, openCloseStoreInterInterval, startEnergy, startCash, minEnergyDelivery,
                checkout_inter_interval, rewardItemBoxInterval, rewardItemBoxStayTime),
               (), ())
};

}  // namespace game
