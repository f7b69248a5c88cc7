#pragma once
// The reports of the ad code: the ad_track event of each ad step, the attribution
// event of a rewarded result, and the global volume that a playing video turns down.

#include <string_view>

#include "game/analytics/EventRecords.h"
#include "services/MediationPort.h"

namespace game::adtrack {

using Action = Analytics::Feature_Ads_Track::ACTION_NAME;
using Format = Analytics::Feature_Ads_Track::Ad_Format;

// Sends ad_track for one step with what it knows; the texts it leaves empty are not
// sent, but status_internet always is. `withPlacement` adds the last rewarded placement,
// and `networkError` stands in for the error's own message.
void Send(Action action, Format format, const services::AdInfo* info = nullptr,
          const services::AdError* error = nullptr, bool withPlacement = false, std::string_view networkError = {});
// The attribution event of a rewarded result; `internet` ("_yes" or "_no") is left out when null.
void Attribution(bool succeeded, std::string_view placement, const char* internet = nullptr);
// "_yes" or "_no" by the device's reachability.
const char* InternetText();
void SetVolume(float volume);

}  // namespace game::adtrack
