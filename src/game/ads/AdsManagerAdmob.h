#pragma once
// The mobile-ads side of the ads: its start, after which the mediation service
// starts on the main thread, and an app-open ad that loads with retries and is
// never shown.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/World.h"
#include "services/MobileAdsPort.h"

namespace game {

class AdsManager;

class AdsManagerAdmob : public engine::Component {
 public:
  inline static engine::Ref<AdsManagerAdmob> instance;
  static constexpr float kMaxRetrySeconds = 6;

  engine::Ref<AdsManager> adsManager;
  // The loaded app-open ad, and when it came (seconds since 1970, UTC).
  std::optional<services::AppOpenAd> appOpenAd;
  double appOpenAdLoadTime = 0;
  // App-open load failures of the run; never reset.
  int appOpenRetryAttemp = 0;

  // Starts the mobile-ads service; the mediation service follows on the main thread.
  void InitAdmob();
  // Shows nothing; runs `actionDone` when one is given.
  static void ShowAppOpenAd(const engine::Callback<>& actionDone, std::string_view position) { actionDone(); }
  void LoadMax();
  void LoadAppOpenAd();
  // While true the per-frame start check does nothing; written by the service's thread.
  bool InitCalled() const { return initCalled_->load(); }

 protected:
  void Created() override { instance = this; }
  void FirstFrame() override;
  void Frame() override;

 private:
  static void LogStatus(const services::InitializationStatus& status);
  void OnAppOpenLoaded(const services::AppOpenAdResult& result);
  engine::Routine IE_RetryAppOpen(float seconds);

  std::shared_ptr<std::atomic<bool>> initCalled_ = std::make_shared<std::atomic<bool>>(true);

  ENGINE_CLASS(AdsManagerAdmob, engine::Component, (adsManager, appOpenRetryAttemp, InitAdmob, LoadMax), (), ())
};

}  // namespace game
