#include "game/ads/AdsManager.h"

#include <cmath>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "game/ads/AdTrack.h"
#include "game/ads/Constants.h"
#include "game/analytics/TrackingEvent.h"
#include "game/session/Manager.h"
#include "services/Registry.h"
#include "services/ServiceSettings.h"

namespace game {
namespace {
constexpr const char* kNotReadyMessage = "Failed to load Reward Ad!";
constexpr const char* kPauseGame = "FA_Pause_Game";
using adtrack::Action;
using adtrack::Format;

services::MediationPort* Mediation() {
  return services::IsInstalled<services::MediationPort>() ? &services::Get<services::MediationPort>() : nullptr;
}
std::string RewardedUnit() { return services::ReadServiceSettings().rewardedAdUnit; }
std::string InterstitialUnit() { return services::ReadServiceSettings().interstitialAdUnit; }
}  // namespace

void AdsManager::Created() {
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
  if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
}

bool AdsManager::IsRewardedAdsReady() {
  services::MediationPort* mediation = Mediation();
  return instance && mediation && mediation->IsRewardedAdReady(RewardedUnit());
}

void AdsManager::ShowRewardVideo(const engine::Callback<>& actionDone, std::string_view position) {
  rewardAdsPosition = position;
  if (IsRewardedAdsReady()) {
    actionRewarded = actionDone;
    instance->isAdsShowing = true;
    Mediation()->ShowRewardedAd(RewardedUnit(), "");
    return;
  }
  Manager::ShowMessage(kNotReadyMessage);
  adtrack::Send(Action::show_fail, Format::reward_ads, nullptr, nullptr, true, "ad_not_ready");
  adtrack::Attribution(false, rewardAdsPosition, adtrack::InternetText());
}

void AdsManager::InitMaxSDK() {
  auto& mediation = services::Get<services::MediationPort>();
  mediation.initialized.Add(engine::Bind<&AdsManager::OnInitialized>(this));
  mediation.SetSdkKey(services::ReadServiceSettings().mediationSdkKey);
  mediation.Initialize();
}

void AdsManager::OnInitialized() {
  if (initialized_) return;
  initialized_ = true;
  SubscribeInterstitial();
  engine::tween::DelayedCall(kFirstInterstitialDelay, [self = engine::Ref<AdsManager>(this)] {
    if (self) self->LoadInterstitial();
  });
  SubscribeRewarded();
  LoadRewardedLater(kReloadDelay);
  // The game shows no banner.
  engine::tween::DelayedCall(kBannerMessageDelay, [] { engine::log::Message("hide banner"); });
}

void AdsManager::SubscribeInterstitial() {
  services::AdUnitEvents& events = services::Get<services::MediationPort>().interstitial;
  events.loaded.Add(engine::Bind<&AdsManager::OnInterstitialLoaded>(this));
  events.loadFailed.Add(engine::Bind<&AdsManager::OnInterstitialLoadFailed>(this));
}

void AdsManager::SubscribeRewarded() {
  services::RewardedAdEvents& events = services::Get<services::MediationPort>().rewarded;
  events.loaded.Add(engine::Bind<&AdsManager::OnRewardedLoaded>(this));
  events.loadFailed.Add(engine::Bind<&AdsManager::OnRewardedLoadFailed>(this));
  events.displayed.Add(engine::Bind<&AdsManager::OnRewardedDisplayed>(this));
  events.displayFailed.Add(engine::Bind<&AdsManager::OnRewardedDisplayFailed>(this));
  events.clicked.Add(engine::Bind<&AdsManager::OnRewardedClicked>(this));
  events.hidden.Add(engine::Bind<&AdsManager::OnRewardedHidden>(this));
  events.revenuePaid.Add(engine::Bind<&AdsManager::OnRevenuePaid>(this));
  events.rewardReceived.Add(engine::Bind<&AdsManager::OnRewardReceived>(this));
}

// Retried after 2, 4, 8 ... seconds, at most 64, without limit.
float AdsManager::Backoff(int failures) {
  return std::exp2(static_cast<float>(std::min(kMaxBackoffExponent, failures)));
}

void AdsManager::LoadInterstitial() {
  if (!initialized_) return LoadInterstitialLater();
  auto& mediation = services::Get<services::MediationPort>();
  if (mediation.IsInterstitialReady(InterstitialUnit())) return;
  mediation.LoadInterstitial(InterstitialUnit());
  adtrack::Send(Action::request, Format::inter);
}

// Game time, as the interstitial unit waits.
void AdsManager::LoadInterstitialLater() {
  ++interstitialRetryAttempt;
  engine::tween::DelayedCall(Backoff(interstitialRetryAttempt), [self = engine::Ref<AdsManager>(this)] {
    if (self) self->LoadInterstitial();
  });
}

void AdsManager::OnInterstitialLoaded(const std::string&, const services::AdInfo& info) {
  interstitialRetryAttempt = 0;
  adtrack::Send(Action::load, Format::inter, &info);
}

void AdsManager::OnInterstitialLoadFailed(const std::string&, const services::AdError& error) {
  LoadInterstitialLater();
  adtrack::Send(Action::load_fail, Format::inter, nullptr, &error);
}

void AdsManager::OnRewardedLoaded(const std::string&, const services::AdInfo& info) {
  rewardedRetryAttempt = 0;
  adtrack::Send(Action::load, Format::reward_ads, &info);
}

void AdsManager::OnRewardedLoadFailed(const std::string&, const services::AdError& error) {
  ++rewardedRetryAttempt;
  engine::log::Message("Rewarded ad failed to load with error code: " + error.message);
  LoadRewardedLater(Backoff(rewardedRetryAttempt));
  adtrack::Attribution(false, rewardAdsPosition, "_yes");
  adtrack::SetVolume(1);
  adtrack::Send(Action::load_fail, Format::reward_ads, nullptr, &error);
}

void AdsManager::OnRewardedDisplayed(const std::string&, const services::AdInfo& info) {
  LoadRewardedLater(kReloadDelay);
  adtrack::SetVolume(0);
  adtrack::Send(Action::show, Format::reward_ads, &info, nullptr, true);
}

void AdsManager::OnRewardedDisplayFailed(const std::string&, const services::AdError& error,
                                         const services::AdInfo& info) {
  LoadRewardedLater(kReloadDelay);
  adtrack::Send(Action::show_fail, Format::reward_ads, &info, &error, true);
}

void AdsManager::OnRewardedClicked(const std::string&, const services::AdInfo& info) {
  adtrack::Send(Action::click, Format::reward_ads, &info, nullptr, true);
}

void AdsManager::OnRewardedHidden(const std::string&, const services::AdInfo&) {
  LoadRewardedLater(kReloadDelay);
  adtrack::SetVolume(1);
}

void AdsManager::OnRewardReceived(const std::string&, const services::AdInfo&) {
  if (actionRewarded) engine::StartRoutine(*this, IE_Reward());
  if (TrackingEvent* tracking = TrackingEvent::instance.TryGet()) tracking->CountRewardAds();
  adtrack::Attribution(true, rewardAdsPosition);
}

void AdsManager::LoadRewardedLater(float delay) { engine::StartRoutine(*this, IE_LoadRewardedAd(delay)); }

engine::Routine AdsManager::IE_LoadRewardedAd(float delay) {
  co_await engine::WaitRealSeconds{delay};
  if (!initialized_) co_return;
  services::Get<services::MediationPort>().LoadRewardedAd(RewardedUnit());
  adtrack::Send(Action::request, Format::reward_ads);
}

// The reward runs a moment after the service reports it, whatever the time scale.
engine::Routine AdsManager::IE_Reward() {
  co_await engine::WaitRealSeconds{kRewardWait};
  if (actionRewarded) {
    engine::Callback<> done = actionRewarded;
    actionRewarded = {};
    done();
    adtrack::Attribution(true, rewardAdsPosition);
  }
  adtrack::SetVolume(1);
}

void AdsManager::Paused(bool paused) {
  if (paused) {
    engine::log::Message("Pause");
  } else if (isAdsShowing) {
    isAdsShowing = false;
  } else {
    ShowAdUnit({}, kPauseGame);
  }
}

void AdsManager::LogTestMessage() { engine::log::Message("Inter"); }

void AdsManager::TestReward() { ShowRewardVideo(engine::Callback<>::Function(this, &LogTestMessage), "ShowRW"); }
void AdsManager::TestInter() { ShowAdUnit(engine::Callback<>::Function(this, &LogTestMessage), "ShowIN"); }
void AdsManager::ShowNoInternetConnection() { Manager::ShowMessage(Constants::NO_INTERNET); }

}  // namespace game
