#pragma once
// Access to the analytics channel's class-wide queues, which only the channel
// itself reads in the game.

#include "orvane/tracking/FirebaseTracking.h"

namespace Orvane::Tracking {

struct FirebaseTrackingProbe {
  static FirebaseTracking::State& State() { return FirebaseTracking::state(); }
  // Empties the queues, as at the start of the app.
  static void Reset() { State() = FirebaseTracking::State(); }
  static void DeviceInfo(FirebaseTracking& tracking) { tracking.SetUserPropertyDeviceInfo(); }
  static engine::Routine InternetWatch(FirebaseTracking& tracking) { return tracking.corouCheckInternetStatusLoop(); }
  static void ParseRevenueConfig() { FirebaseTracking::ParseTrackingRevenueRemoteConfig(); }
  static void DebugLog(const FirebaseTracking& tracking, std::string_view message) { tracking.DebugLog(message); }
  // The properties queued, as "name=value".
  static std::vector<std::string> Properties() {
    std::vector<std::string> out;
    for (const auto& dictionary : State().pendingUserProperties)
      for (const auto& [name, value] : dictionary) out.push_back(name + "=" + value);
    return out;
  }
};

}  // namespace Orvane::Tracking
