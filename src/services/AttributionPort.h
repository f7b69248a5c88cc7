#pragma once
// The port to the attribution service: events by token with partner parameters,
// and ad revenue records.

#include <span>
#include <string>
#include <string_view>

namespace services {

struct PartnerParameter {
  std::string name;
  std::string value;
};

// One ad impression's revenue, as the attribution service takes it.
struct AdRevenue {
  std::string source;  // the mediation kit that earned it
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class AttributionPort {
 public:
  static constexpr const char* kName = "attribution";
  virtual ~AttributionPort() = default;

  // An event known by its six-character token; the parameters go in the order given.
  virtual void TrackEvent(std::string_view token, std::span<const PartnerParameter> partnerParameters) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
