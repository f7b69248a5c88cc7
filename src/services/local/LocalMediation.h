#pragma once
// The mediation stand-in. Ads load after a short delay, or fail when a test asks.
// A shown ad is a full-screen card, one at a time: shown, it is displayed and earns
// plausible revenue; a rewarded card watched to its end earns the reward; closed,
// it is hidden. All callbacks come in later frames on the main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "services/MediationPort.h"
#include "services/local/AdCard.h"

namespace services::local {

class LocalMediation final : public MediationPort {
 public:
  struct Options {
    float startSeconds = 0.5f;  // from Initialize to `initialized`
    float loadSeconds = 1.5f;   // from a load to its outcome
    float rewardedSeconds = 15;
    float interstitialSeconds = 5;
    uint64_t seed = 1;  // networks and revenue; apart from the game's own draws
  };
  // Error codes of the callbacks.
  static constexpr int kNoFill = 204;
  static constexpr int kNotInitialized = -1;
  static constexpr int kNotReady = -2;
  static constexpr int kAlreadyShowing = -3;

  // Without a view, cards close themselves once watched.
  LocalMediation(Options options, std::shared_ptr<AdCardView> view);
  ~LocalMediation() override;

  void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
  void Initialize() override;
  void LoadInterstitial(std::string_view adUnitId) override { Load(adUnitId, AdCard::Kind::Interstitial); }
  bool IsInterstitialReady(std::string_view adUnitId) const override { return IsReady(adUnitId); }
  void ShowInterstitial(std::string_view adUnitId, std::string_view placement) override {
    Show(adUnitId, placement, AdCard::Kind::Interstitial);
  }
  void LoadRewardedAd(std::string_view adUnitId) override { Load(adUnitId, AdCard::Kind::Rewarded); }
  bool IsRewardedAdReady(std::string_view adUnitId) const override { return IsReady(adUnitId); }
  void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override {
    Show(adUnitId, placement, AdCard::Kind::Rewarded);
  }

  // The next `count` loads fail with no fill, whatever their unit.
  void FailNextLoads(int count) { failingLoads_ = count; }
  // The card being shown, or null.
  const std::shared_ptr<AdCard>& Card() const { return card_; }

 private:
  // An ad unit loads its next ad while its last one is still on screen.
  struct Unit {
    bool loading = false;
    std::optional<AdInfo> ready;
  };

  void Load(std::string_view adUnitId, AdCard::Kind kind);
  void FinishLoad(const std::string& adUnitId, AdCard::Kind kind);
  bool IsReady(std::string_view adUnitId) const;
  void Show(std::string_view adUnitId, std::string_view placement, AdCard::Kind kind);
  void OpenCard(const std::string& adUnitId, const AdInfo& info, AdCard::Kind kind);
  void FailLater(AdUnitEvents& events, const std::string& adUnitId, const AdError& error, bool display);
  AdInfo Fill(const std::string& adUnitId, AdCard::Kind kind);
  // Raises a callback in the next frame, unless this stand-in is gone by then.
  void Raise(std::function<void()> callback);
  AdUnitEvents& EventsOf(AdCard::Kind kind);

  Options options_;
  std::shared_ptr<AdCardView> view_;
  std::string sdkKey_;  // never logged
  bool starting_ = false;
  bool initialized_ = false;
  int failingLoads_ = 0;
  std::map<std::string, Unit, std::less<>> units_;
  std::shared_ptr<AdCard> card_;
  engine::Random random_;
  engine::CancellationTokenSource lifetime_;
};

}  // namespace services::local
