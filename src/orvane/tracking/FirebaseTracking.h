#pragma once
// The analytics channel: class-wide queues of event records, named events and
// user properties, handed to the analytics service one item a frame once it is
// initialised, and the user properties of the device, ad impressions, progress
// and internet status. The delivery is empty and nothing initialises it, so
// what is queued stays queued.

#include <any>
#include <concepts>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Tracking {

class FirebaseTracking : public engine::Component {
 public:
  // Queues an event record (a copy of it).
  template <class Record>
    requires(!std::convertible_to<Record, std::string_view>)
  static void LogEvent(const Record& record) {
    LogEventObject(std::any(record));
  }
  // Queues an event without parameters.
  static void LogEvent(std::string_view eventName);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static bool IsInitialized();

  // Counts an "Interstitial" or a "Reward" impression and queues the new count; other types do nothing.
  static void OnAdImpression(std::string_view adType);
  static void SetUserPropertyLevel(int level);
  static void SetUserPropertyHardCurrency(int hardCurrency);
  static void SetUserPropertySoftCurrency(int softCurrency);
  static void TrackRevenue(double value, std::string_view network, std::string_view unitId, std::string_view format,
                           std::string_view clientType) {}

  // The revenue threshold and the ad application ids, as texts in the preference store.
  static std::string PrefTaichiThreshHole();
  static void SetPrefTaichiThreshHole(std::string_view text);
  static std::string PrefAppidsAdmob();
  static void SetPrefAppidsAdmob(std::string_view text);

  // No operation reads or writes it.
  engine::Ref<Scriptable::BoolVariable> isFirebaseInitialized;
  // Switches the channel's debug log; unset counts as on.
  engine::Ref<Scriptable::BoolVariable> isEnableDebug;

 protected:
  // Survives scene changes as a root and starts the service.
  void FirstFrame() override;
  // Hands at most one queued item to the service.
  void Frame() override;

 private:
  friend struct FirebaseTrackingProbe;
  struct State;
  static State& state();

  static void LogEventObject(std::any record);
  void SetUserPropertyDeviceInfo();
  // Total size of the volume of the persistent-data folder, in whole units of 2^30 bytes.
  static int64_t GetAndroidStorageCapacity();
  static void CheckInternet(bool start);
  static void SetUserPropertyStatusInternet(bool reachable);
  static engine::Task<void> CheckInternetStatusLoop();
  engine::Routine corouCheckInternetStatusLoop();
  static void ParseTrackingRevenueRemoteConfig();
  void DebugLog(std::string_view message) const;
  static engine::Task<void> InitFirebaseTracking();

  // The delivery into the service, empty in this system.
  static void DoLogEventObject(const std::any& record) {}
  static void DoLogEvent(const std::string& eventName) {}
  static void DoSetUserProperty(const std::string& propertyName, const std::string& value) {}

  ENGINE_CLASS(FirebaseTracking, engine::Component, (isFirebaseInitialized, isEnableDebug), (), ())
};

// The class-wide values, from the class's first use to the end of the app.
struct FirebaseTracking::State {
  bool initialized = false;
  bool isInternetReachable = false;
  bool flagEventObjects = false;
  std::deque<std::any> pendingEventObjects;
  bool flagEvent = false;
  std::deque<std::string> pendingEvents;
  bool flagUserProperties = false;
  std::deque<std::map<std::string, std::string>> pendingUserProperties;
  float taichiThreshHold = 0.01f;
  std::vector<std::string> appidsAdmob;
};

}  // namespace Orvane::Tracking
