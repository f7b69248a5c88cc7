#pragma once
// The device's unique identifier, as the platform keeps it.

#include <string>

namespace Orvane::Tracking {

class DeviceIdentifier {
 public:
  DeviceIdentifier() = delete;
  static std::string GetDeviceId();
};

}  // namespace Orvane::Tracking
