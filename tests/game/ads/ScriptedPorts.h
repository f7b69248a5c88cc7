/*
 * Each fake keeps public vectors that a test reads after the game has acted. The dependency check
 * and the ads initialization call their callback before they return, while an app open load is
 * only parked until a test answers it. A test derives from the fixture, passes a fake to its
 * Install and works through the typed reference it gets back, while ownership goes on to the
 * services. The two ad fakes stamp loads through a replaceable clock function that reads 0 until a
 * test sets it, for example to the fixture's Now().
 */
#pragma once
// Ports that record what the game asks of the outside services and answer as a
// test tells them, in a world that runs routines and tweens without a scene.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/core/Settings.h"
#include "services/AnalyticsPort.h"
#include "services/AttributionPort.h"
#include "services/MediationPort.h"
#include "services/MobileAdsPort.h"
#include "services/ServicesFixture.h"

namespace game::testing {

// One recorded event. For attribution the name holds the token. Parameters keep the order they
// were passed in, so comparing the whole vector checks order as well as content.
struct Sent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;  // numbers written with "{}"
};

class RecordingAnalytics final : public services::AnalyticsPort {
 public:
  explicit RecordingAnalytics(services::DependencyStatus status = services::DependencyStatus::Available)
      : status_(status) {}
  void SetUserId(std::string_view userId) override { userId_ = userId; }
  // Answers inside the call, so the caller's continuation runs before this returns.
  void CheckAndFixDependencies(std::function<void(services::DependencyStatus)> done) override { done(status_); }
  void LogEvent(std::string_view name, std::span<const services::AnalyticsParameter> parameters) override {
    Sent sent{std::string(name), {}};
    // Each value is a variant, and the visitor formats whichever alternative it holds, so a number
    // 3 and a text "3" are recorded alike.
    for (const auto& p : parameters)
      sent.parameters.emplace_back(p.name, std::visit([](const auto& v) { return fmt::format("{}", v); }, p.value));
    events.push_back(std::move(sent));
    // Built from the argument because the record above has already been moved from.
    order.push_back(std::string(name));
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    // A property shares the list with events, as in "property level=3", so a test can see which
    // came first.
    order.push_back("property " + std::string(name) + "=" + std::string(value));
  }
  // Events by name, in order.
  std::vector<Sent> Named(std::string_view name) const {
    // Returns copies, which stay valid when later events make the recorded list grow.
    std::vector<Sent> found;
    for (const Sent& e : events)
      if (e.name == name) found.push_back(e);
    return found;
  }

  std::vector<Sent> events;
  std::vector<std::string> order;  // events and properties as they came

 private:
  services::DependencyStatus status_;
  std::string userId_;
};

class RecordingAttribution final : public services::AttributionPort {
 public:
  void TrackEvent(std::string_view token, std::span<const services::PartnerParameter> parameters) override {
    Sent sent{std::string(token), {}};
    for (const auto& p : parameters) sent.parameters.emplace_back(p.name, p.value);
    events.push_back(std::move(sent));
  }
  void TrackAdRevenue(const services::AdRevenue& revenue) override { revenues.push_back(revenue); }

  std::vector<Sent> events;
  std::vector<services::AdRevenue> revenues;
};

// Loads and shows nothing itself: a test raises the service's events.
class ScriptedMediation final : public services::MediationPort {
 public:
  void SetSdkKey(std::string_view key) override { calls.push_back("key"); }
  void Initialize() override { calls.push_back("initialize"); }
  void LoadInterstitial(std::string_view) override { calls.push_back("load inter"); }
  // Never ready, so a caller that asks first is told there is no interstitial to show.
  bool IsInterstitialReady(std::string_view) const override { return false; }
  void ShowInterstitial(std::string_view, std::string_view) override { calls.push_back("show inter"); }
  void LoadRewardedAd(std::string_view) override {
    calls.push_back("load rewarded");
    // Grows together with the "load rewarded" entries, so entry i here is the time of the i-th
    // rewarded load.
    rewardedLoads.push_back(now());
  }
  bool IsRewardedAdReady(std::string_view) const override { return rewardedReady; }
  void ShowRewardedAd(std::string_view, std::string_view) override { calls.push_back("show rewarded"); }

  std::function<double()> now = [] { return 0.0; };
  std::vector<std::string> calls;
  std::vector<double> rewardedLoads;  // real seconds of each rewarded load
  bool rewardedReady = false;
};

class ScriptedMobileAds final : public services::MobileAdsPort {
 public:
  void Initialize(std::function<void(const services::InitializationStatus&)> done) override {
    ++initializations;
    done({{{"adapter", services::AdapterState::Ready}}});
  }
  void LoadAppOpenAd(std::string_view, std::function<void(const services::AppOpenAdResult&)> done) override {
    appOpenLoads.push_back(now());
    // A second load replaces a callback that was not yet called, so a test can answer only the
    // latest one. The number of loads is still visible in appOpenLoads.
    pendingLoad = std::move(done);
  }
  void RaiseOnMainThread(std::function<void()> action) override { engine::World::Current().Post(std::move(action)); }

  std::function<double()> now = [] { return 0.0; };
  int initializations = 0;
  std::vector<double> appOpenLoads;
  std::function<void(const services::AppOpenAdResult&)> pendingLoad;
};

// A world with routines and tweens, and the settings of assets/settings.json.
class PortsFixture : public services::ServicesFixture {
 protected:
  PortsFixture() {
    // Done in the constructor, so routines, tweens and settings are in place before a derived
    // fixture's members are initialised and before a test body creates components.
    engine::routines::Install(world);
    engine::tween::Install(world);
    engine::settings::Set(engine::Json::Parse(R"({"rewardedAdUnit": "rw", "interstitialAdUnit": "in",
        "appOpenAdUnit": "ao", "adActionEventToken": "mq3rtz", "engagementTimeEventToken": "h5wnbe",
        "sessionMilestoneEventTokens": {"3": "x3cfen", "5": "s6tjwa", "20": "t4bqgz"},
        "rewardedAdMilestoneEventTokens": {"1": "b3ejwq", "2": "f6riok", "10": "o1qgfs", "20": "k8pdhu"}})"));
  }
  // Unscaled, so a test that stops or speeds up game time still reads real seconds.
  double Now() const { return world.GetTime().unscaledTime; }
  // P is named by the caller and T is deduced, so a test gets the fake's own type back. The
  // reference is taken before the move, because the pointer is null afterwards.
  template <class P, class T>
  T& Install(std::unique_ptr<T> port) {
    T& installed = *port;
    services::Install<P>(std::move(port));
    return installed;
  }
};

}  // namespace game::testing
