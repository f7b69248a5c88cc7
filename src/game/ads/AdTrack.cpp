#include "game/ads/AdTrack.h"

#include <array>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Constants.h"
#include "game/analytics/Attribution.h"
#include "game/analytics/TrackerController.h"
#include "services/ServiceSettings.h"

namespace game::adtrack {
namespace {
constexpr std::array kActions{"request", "load", "load_fail", "show", "show_fail", "click"};
constexpr std::array kFormats{"inter", "reward_ads", "banner", "open_ads"};
constexpr const char* kPlatform = "AppLovin";

std::optional<std::string> Text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}
}  // namespace

void Send(Action action, Format format, const services::AdInfo* info, const services::AdError* error,
          bool withPlacement, std::string_view networkError) {
  if (networkError.empty() && error) networkError = error->message;
  Analytics::Tracker::LogEvent({
      {"Event_Name", "ad_track"},
      {"action_name", kActions[static_cast<size_t>(action)]},
      {"ad_format", kFormats[static_cast<size_t>(format)]},
      {"ad_platform", kPlatform},
      {"ad_source", info ? Text(info->networkName) : std::nullopt},
      {"placement", withPlacement ? Text(AdsManager::rewardAdsPosition) : std::nullopt},
      {"status_internet", Constants::CheckInternet() ? "1" : "0"},
      {"ad_unit_name", info ? Text(info->adUnitIdentifier) : std::nullopt},
      {"mediation_error_info", error ? Text(error->mediatedNetworkErrorMessage) : std::nullopt},
      {"network_error_info", Text(networkError)},
  });
}

const char* InternetText() { return Constants::CheckInternet() ? "_yes" : "_no"; }

void Attribution(bool succeeded, std::string_view placement, const char* internet) {
  std::vector<services::PartnerParameter> parameters{{"action_name", "_ads_reward"},
                                                     {"status_result", succeeded ? "_succeed" : "_fail"}};
  if (internet) parameters.push_back({"status_internet", internet});
  parameters.push_back({"status_Ad_position", std::string(placement)});
  attribution::Track(services::ReadServiceSettings().adActionEventToken, parameters);
}

void SetVolume(float volume) {
  if (auto* device = engine::World::Current().FindModule<engine::AudioDevice>()) device->SetVolume(volume);
}

}  // namespace game::adtrack
