/*
 * Forwards events and ad revenue to the attribution service, looking it up on every call, so one
 * installed later is used from then on.
 */
#include "game/analytics/Attribution.h"

#include "services/Registry.h"

namespace game::attribution {

void Track(std::string_view token, const std::vector<services::PartnerParameter>& parameters) {
  if (services::IsInstalled<services::AttributionPort>())
    services::Get<services::AttributionPort>().TrackEvent(token, parameters);
}

void TrackAdRevenue(const services::AdRevenue& revenue) {
  if (services::IsInstalled<services::AttributionPort>())
    services::Get<services::AttributionPort>().TrackAdRevenue(revenue);
}

}  // namespace game::attribution
