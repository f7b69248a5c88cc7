#pragma once
// The mobile-ads stand-in: its start reports from a thread of its own, as the
// vendor's kit may; an app-open ad loads after a short delay, or fails when a test asks.

#include <thread>

#include "engine/async/Task.h"
#include "services/MobileAdsPort.h"

namespace services::local {

class LocalMobileAds final : public MobileAdsPort {
 public:
  static constexpr float kDefaultLoadSeconds = 1.5f;
  static constexpr int kNoFill = 3;

  explicit LocalMobileAds(float loadSeconds = kDefaultLoadSeconds) : loadSeconds_(loadSeconds) {}
  ~LocalMobileAds() override { lifetime_.Cancel(); }

  void Initialize(std::function<void(const InitializationStatus&)> done) override;
  // Reports on the main thread.
  void LoadAppOpenAd(std::string_view adUnitId, std::function<void(const AppOpenAdResult&)> done) override;
  void RaiseOnMainThread(std::function<void()> action) override;

  // The next `count` loads fail with no fill.
  void FailNextLoads(int count) { failingLoads_ = count; }

 private:
  float loadSeconds_;
  int failingLoads_ = 0;
  int loads_ = 0;
  engine::CancellationTokenSource lifetime_;
  std::jthread starter_;  // declared last: joined before the rest goes
};

}  // namespace services::local
