#pragma once
// The game's calls to the attribution service; nothing is sent while none is installed.

#include <string_view>
#include <vector>

#include "services/AttributionPort.h"

namespace game::attribution {

void Track(std::string_view token, const std::vector<services::PartnerParameter>& parameters);
void TrackAdRevenue(const services::AdRevenue& revenue);

}  // namespace game::attribution
