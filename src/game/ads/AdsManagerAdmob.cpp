/*
 * Starts the mobile-ads service, then mediation and the app-open ad. The service's completion and
 * the main thread meet in one shared atomic flag: the completion clears it, and the next Frame
 * sees that, runs LoadMax and sets it again. App-open results are passed to the main thread before
 * they touch the component, and a failed load starts a delayed retry.
 */
#include "game/ads/AdsManagerAdmob.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "services/Registry.h"
#include "services/ServiceSettings.h"

namespace game {
namespace {
services::MobileAdsPort& MobileAds() { return services::Get<services::MobileAdsPort>(); }
}  // namespace

void AdsManagerAdmob::FirstFrame() { adsManager = GetNode().GetComponent<AdsManager>(); }

// The completion may come on another thread: it clears the flag and hands the log
// lines to the main thread, as the log is the main thread's.
void AdsManagerAdmob::InitAdmob() {
  services::MobileAdsPort& mobileAds = MobileAds();
  // The callback holds its own share of the flag, so it can still write to it after the component
  // is gone.
  mobileAds.Initialize([flag = initCalled_, &mobileAds](const services::InitializationStatus& status) {
    *flag = false;
    mobileAds.RaiseOnMainThread([status] { LogStatus(status); });
  });
}

// Only logs: an adapter that is not ready does not hold back the mediation start.
void AdsManagerAdmob::LogStatus(const services::InitializationStatus& status) {
  for (const services::AdapterStatus& adapter : status.adapters) {
    engine::log::Message(std::string("Admob Init status = ") +
                         boost::describe::enum_to_string(adapter.state, "Unknown"));
    if (adapter.state == services::AdapterState::NotReady) engine::log::Message("Init max here");
  }
}

void AdsManagerAdmob::Frame() {
  // The flag starts out true, so nothing loads until a completion has cleared it.
  if (initCalled_->load()) return;
  LoadMax();
  *initCalled_ = true;
}

void AdsManagerAdmob::LoadMax() {
  // Without a manager the app-open ad is still loaded.
  if (AdsManager* ads = adsManager.TryGet()) ads->InitMaxSDK();
  LoadAppOpenAd();
}

void AdsManagerAdmob::LoadAppOpenAd() {
  services::MobileAdsPort& mobileAds = MobileAds();
  // The reference is tested on the main thread, so a result that arrives after the component's end
  // is dropped.
  engine::Ref<AdsManagerAdmob> self(this);
  mobileAds.LoadAppOpenAd(services::ReadServiceSettings().appOpenAdUnit,
                          [self, &mobileAds](const services::AppOpenAdResult& result) {
                            mobileAds.RaiseOnMainThread([self, result] {
                              if (self) self->OnAppOpenLoaded(result);
                            });
                          });
}

void AdsManagerAdmob::OnAppOpenLoaded(const services::AppOpenAdResult& result) {
  if (result.ad) {
    appOpenAd = result.ad;
    appOpenAdLoadTime = engine::clock::UnixTime();
    return;
  }
  ++appOpenRetryAttemp;
  // The first failure waits 2 seconds and the second 4; the third would wait 8 but is held to 6,
  // as are later ones.
  float wait = std::clamp(std::exp2(static_cast<float>(appOpenRetryAttemp)), 1.0f, kMaxRetrySeconds);
  engine::StartRoutine(*this, IE_RetryAppOpen(wait));
}

engine::Routine AdsManagerAdmob::IE_RetryAppOpen(float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  LoadAppOpenAd();
}

}  // namespace game
