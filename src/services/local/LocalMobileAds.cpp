/*
 * Reports a fixed start status from a thread of its own and finishes app-open loads after a delay.
 * Loads do not wait for one another or for Initialize. A callback that needs the main thread can
 * get there through RaiseOnMainThread.
 */
#include "services/local/LocalMobileAds.h"

#include "engine/scene/World.h"
#include "services/local/MainThread.h"

namespace services::local {

void LocalMobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  // The mediation adapter starts only with the mediation service itself.
  InitializationStatus status{{{"com.google.android.gms.ads.MobileAds", AdapterState::Ready},
                               {"AppLovinMediationAdapter", AdapterState::NotReady}}};
  starter_ = std::jthread([done = std::move(done), status = std::move(status)] { done(status); });
}

void LocalMobileAds::LoadAppOpenAd(std::string_view adUnitId, std::function<void(const AppOpenAdResult&)> done) {
  // Counted at the request, so a failed load uses up a number too: if the first load fails, the
  // second gives local-app-open-2.
  int load = ++loads_;
  AfterRealSeconds(loadSeconds_, lifetime_.Token(), [this, load, id = std::string(adUnitId), done = std::move(done)] {
    if (failingLoads_ > 0) {
      --failingLoads_;
      return done({.ad = std::nullopt, .error = {kNoFill, "No fill."}});
    }
    done({.ad = AppOpenAd{id, "local-app-open-" + std::to_string(load)}, .error = {}});
  });
}

void LocalMobileAds::RaiseOnMainThread(std::function<void()> action) {
  engine::World::Current().Post(std::move(action));
}

}  // namespace services::local
