#pragma once
// The revenue-report entry points and the interfaces of the tracking module;
// every delivery is empty.

#include <string_view>

namespace Orvane::Tracking {

// Something that reports one event.
class ITracking {
 public:
  virtual void Track() = 0;

 protected:
  ~ITracking() = default;
};

// A way to report ad revenue; no type of this system implements one.
class BaseTrackingRevenue {
 public:
  virtual ~BaseTrackingRevenue() = default;
  virtual void TrackRevenue(double value, std::string_view network, std::string_view unitId, std::string_view format,
                            std::string_view placement, std::string_view clientType) = 0;
};

class AppTracking {
 public:
  AppTracking() = delete;
  static void TrackRevenue(double value, std::string_view network, std::string_view unitId, std::string_view format,
                           std::string_view clientType) {}
};

}  // namespace Orvane::Tracking
