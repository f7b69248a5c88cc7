#pragma once
// The settings of the outside services, as assets/settings.json and the host's
// --settings file give them: the ad keys and units, the attribution tokens and the
// two addresses. The mediation key is a secret: nothing logs or shows it.

#include <map>
#include <string>

namespace services {

struct ServiceSettings {
  std::string mediationSdkKey;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  std::string appOpenAdUnit;
  std::string adActionEventToken;
  std::string engagementTimeEventToken;
  std::map<int, std::string> sessionMilestoneEventTokens;     // by starts in one day
  std::map<int, std::string> rewardedAdMilestoneEventTokens;  // by rewards over the installation
  std::string connectivityProbeUrl;
  std::string remoteConfigUrl;  // empty: no remote settings
};

// Reads them from the engine's settings; a missing key reads as empty.
ServiceSettings ReadServiceSettings();

}  // namespace services
