/*
 * Collects the outside services' settings into one ServiceSettings value: single texts by key, and
 * two maps from a count to an event token.
 */
#include "services/ServiceSettings.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace services {
namespace {

// An object of count to token, such as {"3": "x3cfen"}; a member that is no count and token is skipped.
std::map<int, std::string> ReadTokens(std::string_view key) {
  std::map<int, std::string> tokens;
  const engine::Json* object = engine::settings::All().Find(key);
  // A missing key or a value that is no object gives an empty map, with no log line.
  if (!object || !object->IsObject()) return tokens;
  for (const auto& [count, token] : object->Members()) {
    int n = 0;
    // One bad member does not spoil the rest: with {"3": "a", "x": "b"} the map holds 3 and "x" is
    // logged. The log names the count but not the token.
    if (engine::format::ParseInt(count, n) && token.IsString())
      tokens[n] = token.AsString();
    else
      engine::log::Errorf("settings: {}: \"{}\" is no count with a token", key, count);
  }
  return tokens;
}

}  // namespace

ServiceSettings ReadServiceSettings() {
  using engine::settings::GetString;
  // Designated initializers must follow the order in which the struct declares its fields.
  return {.mediationSdkKey = GetString("mediationSdkKey"),
          .interstitialAdUnit = GetString("interstitialAdUnit"),
          .rewardedAdUnit = GetString("rewardedAdUnit"),
          .appOpenAdUnit = GetString("appOpenAdUnit"),
          .adActionEventToken = GetString("adActionEventToken"),
          .engagementTimeEventToken = GetString("engagementTimeEventToken"),
          .sessionMilestoneEventTokens = ReadTokens("sessionMilestoneEventTokens"),
          .rewardedAdMilestoneEventTokens = ReadTokens("rewardedAdMilestoneEventTokens"),
          .connectivityProbeUrl = GetString("connectivityProbeUrl"),
          .remoteConfigUrl = GetString("remoteConfigUrl")};
}

}  // namespace services
