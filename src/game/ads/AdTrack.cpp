/*
 * Turns ad steps into analytics and attribution reports, and passes volume changes to the audio
 * device. Send builds one tracker record from the pointers it is given, and reads the placement
 * from AdsManager and the reachability at the moment of the call. Attribution takes its
 * reachability text from the caller instead, for which InternetText gives the matching wording.
 */
#include "game/ads/AdTrack.h"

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
// Empty text becomes an absent field rather than an empty value.
std::optional<std::string> Text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}
}  // namespace

void Send(Action action, Format format, const services::AdInfo* info, const services::AdError* error,
          bool withPlacement, std::string_view networkError) {
  // The caller's text wins over the error's message. The view points into the error, which must
  // stay alive until the event is logged.
  if (networkError.empty() && error) networkError = error->message;
  Analytics::Tracker::LogEvent(Analytics::Feature_Ads_Track{
      .action_name = action,
      .ad_format = format,
      .ad_platform = Analytics::Feature_Ads_Track::Ad_Platform::AppLovin,
      .ad_source = info ? Text(info->networkName) : std::nullopt,
      .placement = withPlacement ? Text(AdsManager::rewardAdsPosition) : std::nullopt,
      .status_internet = Constants::CheckInternet() ? "1" : "0",
      .ad_unit_name = info ? Text(info->adUnitIdentifier) : std::nullopt,
      .mediation_error_info = error ? Text(error->mediatedNetworkErrorMessage) : std::nullopt,
      .network_error_info = Text(networkError),
  });
}

const char* InternetText() { return Constants::CheckInternet() ? "_yes" : "_no"; }

void Attribution(bool succeeded, std::string_view placement, const char* internet) {
  std::vector<services::PartnerParameter> parameters{{"action_name", "_ads_reward"},
                                                     {"status_result", succeeded ? "_succeed" : "_fail"}};
  // The pointer is tested for null, not for empty text, so an empty string would still be sent.
  if (internet) parameters.push_back({"status_internet", internet});
  parameters.push_back({"status_Ad_position", std::string(placement)});
  attribution::Track(services::ReadServiceSettings().adActionEventToken, parameters);
}

void SetVolume(float volume) {
  // Does nothing when the current world has no audio device.
  if (auto* device = engine::World::Current().FindModule<engine::AudioDevice>()) device->SetVolume(volume);
}

}  // namespace game::adtrack
