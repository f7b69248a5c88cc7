#pragma once
// The port to the ad mediation service: its key, its start, and per ad unit a
// load, a readiness test and a show, with the service's callbacks as events.

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace services {

// What the service tells of a loaded or shown ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;          // "INTER" or "REWARDED"
  std::string networkName;       // the network that filled the ad
  std::string networkPlacement;  // that network's own unit
  std::string placement;         // as passed to the show call
  double revenue = 0;            // US dollars
};

struct AdError {
  int code = 0;
  std::string message;                      // the mediation service's own
  std::string mediatedNetworkErrorMessage;  // the network's, or empty
};

// The callbacks of one kind of ad unit; each carries the ad unit's id first.
// Raised on the main thread, never inside the call that caused them.
struct AdUnitEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const AdError&> loadFailed;
  engine::Event<const std::string&, const AdInfo&> displayed;
  engine::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
  engine::Event<const std::string&, const AdInfo&> clicked;
  engine::Event<const std::string&, const AdInfo&> hidden;
  engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

// A rewarded unit's callbacks: those of any unit, and the reward once the ad was watched to its end.
struct RewardedAdEvents : AdUnitEvents {
  engine::Event<const std::string&, const AdInfo&> rewardReceived;
};

class MediationPort {
 public:
  static constexpr const char* kName = "mediation";
  virtual ~MediationPort() = default;

  // The key of the build: a secret that nothing logs or shows.
  virtual void SetSdkKey(std::string_view key) = 0;
  // Starts the service; `initialized` is raised once it is ready for loads.
  virtual void Initialize() = 0;

  virtual void LoadInterstitial(std::string_view adUnitId) = 0;
  virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
  virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement) = 0;

  virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
  virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
  virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;

  engine::Event<> initialized;
  AdUnitEvents interstitial;
  RewardedAdEvents rewarded;
};

}  // namespace services
