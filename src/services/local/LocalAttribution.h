#pragma once
// The attribution stand-in: every call becomes a line of the analytics journal.

#include <memory>

#include "services/AttributionPort.h"
#include "services/local/AnalyticsJournal.h"

namespace services::local {

class LocalAttribution final : public AttributionPort {
 public:
  explicit LocalAttribution(std::shared_ptr<AnalyticsJournal> journal) : journal_(std::move(journal)) {}

  void TrackEvent(std::string_view token, std::span<const PartnerParameter> partnerParameters) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
};

}  // namespace services::local
