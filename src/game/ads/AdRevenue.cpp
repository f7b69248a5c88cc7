// The revenue accounting of AdsManager: the installation's totals, the threshold
// event, and the impression events of analytics and attribution.

#include <algorithm>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Constants.h"
#include "game/analytics/Attribution.h"
#include "game/session/RemoteConfigControl.h"
#include "services/AnalyticsPort.h"
#include "services/Registry.h"

namespace game {
namespace {
constexpr float kLowFactor = 0.8f;
constexpr float kHighFactor = 1.2f;

// Events are dropped while no analytics service is installed, but the stored totals still advance.
void Log(std::string_view name, const std::vector<services::AnalyticsParameter>& parameters) {
  if (services::IsInstalled<services::AnalyticsPort>())
    services::Get<services::AnalyticsPort>().LogEvent(name, parameters);
}

// The value is separate from the ad info so that the scaled events can share the other parameters.
std::vector<services::AnalyticsParameter> Impression(const services::AdInfo& info, double value) {
  return {{"ad_platform", "Applovin"},  {"ad_unit", info.adUnitIdentifier},
          {"ad_format", info.adFormat}, {"ad_network", info.networkName},
          {"currency", "usd"},          {"value", value}};
}

// Impressions of the networks that bid only through listed units count only from those units.
bool CountsAsImpression(const services::AdInfo& info) {
  const auto& admob = AdsManager::Network_Admob;
  // A network outside the list counts at once; a listed one must also have its placement among the
  // bidding ids.
  if (std::find(admob.begin(), admob.end(), info.networkName) == admob.end()) return true;
  const auto& bidding = RemoteConfigControl::IdsAdmobBidding;
  return std::find(bidding.begin(), bidding.end(), info.networkPlacement) != bidding.end();
}
}  // namespace

void AdsManager::OnRevenuePaid(const std::string&, const services::AdInfo& info) { ImpressionSuccessEvent(info); }

// Updates the two stored sums first, then reports the impression to analytics and attribution.
void AdsManager::ImpressionSuccessEvent(const services::AdInfo& adInfo) {
  auto revenue = static_cast<float>(adInfo.revenue);
  // The sum carries over between impressions through the preferences. With a threshold of 0.01, a
  // stored 0.008 plus 0.003 sends one event of 0.011 and stores 0: the excess goes out with the
  // event and is not kept for the next round.
  float cache = engine::prefs::GetFloat(kTroasCacheKey) + revenue;
  if (RemoteConfigControl::TaichiThreshold() <= cache) {
    Log("ad_revenue_with_threshold", {{"currency", "usd"}, {"value", static_cast<double>(cache)}});
    cache = 0;
  }
  engine::prefs::SetFloat(kTroasCacheKey, cache);
  // Unlike the cache above, this total is not reset when the threshold is reached.
  engine::prefs::SetFloat(Constants::Total_Revenue, engine::prefs::GetFloat(Constants::Total_Revenue) + revenue);
  // These three go out for every paid impression; a revenue of 0.05 is reported as 0.05, 0.04 and
  // 0.06.
  Log("paid_ad_impression", Impression(adInfo, adInfo.revenue));
  Log("paid_ad_impression_80", Impression(adInfo, adInfo.revenue * static_cast<double>(kLowFactor)));
  Log("paid_ad_impression_120", Impression(adInfo, adInfo.revenue * static_cast<double>(kHighFactor)));
  if (CountsAsImpression(adInfo)) Log("ad_impression", Impression(adInfo, adInfo.revenue));
  // Attribution gets the unscaled revenue in full precision, whether or not the impression counted
  // above.
  attribution::TrackAdRevenue({.source = "applovin_max_sdk",
                               .revenue = adInfo.revenue,
                               .currency = "USD",
                               .network = adInfo.networkName,
                               .adUnit = adInfo.adUnitIdentifier,
                               .placement = adInfo.placement});
}

}  // namespace game
