/*
 * Runs the rewarded video from service start to granted reward. InitMaxSDK starts the mediation
 * service, whose answer subscribes the ad handlers and schedules the first load. From then on the
 * display, hide and failure events schedule further loads through one delayed routine.
 * ShowRewardVideo stores the caller's completion in static state, and the reward event runs it
 * after a short wait. Closing the video does not by itself grant anything.
 */
#include "game/ads/AdsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "services/Registry.h"
#include "services/ServiceSettings.h"
#include "services/ToastPort.h"

namespace game {
namespace {
constexpr const char* kNotReadyMessage = "Failed to load Reward Ad!";

// Null when no mediation service is installed, which makes the readiness check answer false.
// InitMaxSDK does not go through this and needs the service to be present.
services::MediationPort* Mediation() {
  return services::IsInstalled<services::MediationPort>() ? &services::Get<services::MediationPort>() : nullptr;
}

// A message to the player as the phone shows one; it is also logged as an error.
void ShowMessage(std::string_view message) {
  engine::log::Error(std::string(message));
  if (services::IsInstalled<services::ToastPort>()) services::Get<services::ToastPort>().Show(message);
}
}  // namespace

void AdsManager::Created() {
  // The first living manager stays the shared instance; a later one destroys its own node.
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
  // A node with a parent is not marked to survive scene loads.
  if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
}

std::string AdsManager::RewardedUnit() { return services::ReadServiceSettings().rewardedAdUnit; }

bool AdsManager::IsRewardedAdsReady() {
  services::MediationPort* mediation = Mediation();
  return instance && mediation && mediation->IsRewardedAdReady(RewardedUnit());
}

void AdsManager::ShowRewardVideo(const engine::Callback<>& actionDone, std::string_view position) {
  // Recorded even when no video is ready, so reports that add the placement name the latest
  // request.
  rewardAdsPosition = position;
  if (IsRewardedAdsReady()) {
    // Replaces a completion that has not run yet, as there is one slot for all placements.
    actionRewarded = actionDone;
    instance->isAdsShowing = true;
    Mediation()->ShowRewardedAd(RewardedUnit(), "");
    return;
  }
  ShowMessage(kNotReadyMessage);
}

void AdsManager::InitMaxSDK() {
  auto& mediation = services::Get<services::MediationPort>();
  // Subscribed before Initialize, so that an answer given during that call is not missed.
  mediation.initialized.Add(engine::Bind<&AdsManager::OnInitialized>(this));
  mediation.SetSdkKey(services::ReadServiceSettings().mediationSdkKey);
  mediation.Initialize();
}

void AdsManager::OnInitialized() {
  // A repeated answer must not subscribe the handlers twice, or one reward would be handled twice.
  if (initialized_) return;
  initialized_ = true;
  services::RewardedAdEvents& events = services::Get<services::MediationPort>().rewarded;
  events.loaded.Add(engine::Bind<&AdsManager::OnRewardedLoaded>(this));
  events.loadFailed.Add(engine::Bind<&AdsManager::OnRewardedLoadFailed>(this));
  events.displayed.Add(engine::Bind<&AdsManager::OnRewardedDisplayed>(this));
  events.displayFailed.Add(engine::Bind<&AdsManager::OnRewardedDisplayFailed>(this));
  events.hidden.Add(engine::Bind<&AdsManager::OnRewardedHidden>(this));
  events.rewardReceived.Add(engine::Bind<&AdsManager::OnRewardReceived>(this));
  LoadRewardedLater(kReloadDelay);
}

void AdsManager::OnRewardedLoaded(const std::string&, const services::AdInfo&) { rewardedRetryAttempt = 0; }

// Retried after 2, 4, 8 ... seconds, at most 64, without limit.
void AdsManager::OnRewardedLoadFailed(const std::string&, const services::AdError& error) {
  ++rewardedRetryAttempt;
  engine::log::Message("Rewarded ad failed to load with error code: " + error.message);
  // The count was raised first, so the first failure waits 2 seconds; the tenth still uses
  // exponent 6. A successful load sets the count back to 0.
  LoadRewardedLater(std::exp2(static_cast<float>(std::min(kMaxBackoffExponent, rewardedRetryAttempt))));
}

// The next video is requested while this one is still on screen, so it may be ready by the time
// this one closes.
void AdsManager::OnRewardedDisplayed(const std::string&, const services::AdInfo&) { LoadRewardedLater(kReloadDelay); }

void AdsManager::OnRewardedDisplayFailed(const std::string&, const services::AdError&, const services::AdInfo&) {
  LoadRewardedLater(kReloadDelay);
}

void AdsManager::OnRewardedHidden(const std::string&, const services::AdInfo&) { LoadRewardedLater(kReloadDelay); }

void AdsManager::OnRewardReceived(const std::string&, const services::AdInfo&) {
  if (actionRewarded) engine::StartRoutine(*this, IE_Reward());
}

void AdsManager::LoadRewardedLater(float delay) { engine::StartRoutine(*this, IE_LoadRewardedAd(delay)); }

engine::Routine AdsManager::IE_LoadRewardedAd(float delay) {
  co_await engine::WaitRealSeconds{delay};
  if (initialized_) services::Get<services::MediationPort>().LoadRewardedAd(RewardedUnit());
}

// The reward runs a moment after the service reports it, whatever the time scale.
engine::Routine AdsManager::IE_Reward() {
  co_await engine::WaitRealSeconds{kRewardWait};
  // A second report within the wait starts another routine, which finds the slot empty and ends
  // here, so the reward is granted once.
  if (!actionRewarded) co_return;
  // Copied and cleared before the call, so that a completion which requests another video does not
  // have its new callback wiped.
  engine::Callback<> done = actionRewarded;
  actionRewarded = {};
  done();
}

}  // namespace game
