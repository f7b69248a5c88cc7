/*
 * Writes attribution calls to the shared journal, one record for each, with the call's own fields
 * after those that Record sets.
 */
#include "services/local/LocalAttribution.h"

namespace services::local {

void LocalAttribution::TrackEvent(std::string_view token, std::span<const PartnerParameter> partnerParameters) {
  engine::Json record = AnalyticsJournal::Record("attribution", "trackEvent");
  record.Set("token", token);
  // Set even when there are no parameters, so the key is present in each trackEvent line.
  engine::Json& values = record["partnerParameters"] = engine::Json::MakeObject();
  for (const PartnerParameter& p : partnerParameters) values.Set(p.name, p.value);
  journal_->Append(record);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  engine::Json record = AnalyticsJournal::Record("attribution", "trackAdRevenue");
  record.Set("source", revenue.source);
  // The amount is written as given, in the currency named beside it, with no conversion.
  record.Set("revenue", revenue.revenue);
  record.Set("currency", revenue.currency);
  record.Set("network", revenue.network);
  record.Set("adUnit", revenue.adUnit);
  record.Set("placement", revenue.placement);
  journal_->Append(record);
}

}  // namespace services::local
