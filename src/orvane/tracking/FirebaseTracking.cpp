/*
 * Collects analytics in three class-wide queues, for event records, named events and user
 * properties, and drains them from Frame. Each queue has a flag that is raised on adding and
 * lowered when a drain finds the queue empty. The helpers for impressions, progress, device facts
 * and internet status all end in SetUserProperty, so they queue rather than deliver. Impression
 * counts and the revenue settings live in the preference store, while the queues and parsed
 * settings live in the shared State.
 */
#include "orvane/tracking/FirebaseTracking.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "orvane/core/ODebug.h"

namespace Orvane::Tracking {
namespace {

constexpr const char* kInterstitialCountKey = "Tracking_InterstitialImpressionCount";
constexpr const char* kRewardCountKey = "Tracking_RewardImpressionCount";
constexpr const char* kTaichiThreshHoldKey = "Tracking_TaichiThreshHold";
constexpr const char* kAppidsAdmobKey = "Tracking_AppidsAdmob";
constexpr const char* kDefaultTaichiThreshHold = "0.01";
constexpr float kInternetCheckSeconds = 10;
constexpr int64_t kBytesPerCapacityUnit = int64_t{1} << 30;

// Adds one to a stored impression count and queues the new count.
void CountImpression(const char* key, std::string_view property) {
  // A missing key reads as 0, so the first impression is reported as 1. The count is stored before
  // it is queued and carries on from the stored value.
  int count = engine::prefs::GetInt(key, 0) + 1;
  engine::prefs::SetInt(key, count);
  FirebaseTracking::SetUserProperty(property, std::to_string(count));
}

// Hands the oldest item of a flagged queue on; an empty queue clears its flag.
template <class Queue, class Deliver>
bool TakeOldest(bool& flag, Queue& queue, Deliver&& deliver) {
  if (!flag) return false;
  if (queue.empty()) {
    // Lowering the flag and returning false lets the caller try the next queue in the same frame.
    flag = false;
    return false;
  }
  // The item leaves the queue before delivery, so the queue no longer holds it whatever deliver
  // does.
  auto item = std::move(queue.front());
  queue.pop_front();
  deliver(item);
  return true;
}

}  // namespace

// A function-local static is built on first use, so static callers can queue before any component
// exists.
FirebaseTracking::State& FirebaseTracking::state() {
  static State s;
  return s;
}

void FirebaseTracking::LogEventObject(std::any record) {
  state().pendingEventObjects.push_back(std::move(record));
  state().flagEventObjects = true;
}

void FirebaseTracking::LogEvent(std::string_view eventName) {
  state().pendingEvents.emplace_back(eventName);
  state().flagEvent = true;
}

void FirebaseTracking::SetUserProperty(std::string_view name, std::string_view value) {
  // Each call adds a map of its own with one pair, so repeated values for a name stay separate and
  // keep their order.
  state().pendingUserProperties.push_back({{std::string(name), std::string(value)}});
  state().flagUserProperties = true;
}

bool FirebaseTracking::IsInitialized() { return state().initialized; }

void FirebaseTracking::OnAdImpression(std::string_view adType) {
  // The match is exact and case-sensitive.
  if (adType == "Interstitial")
    CountImpression(kInterstitialCountKey, "monet_inter_impression");
  else if (adType == "Reward")
    CountImpression(kRewardCountKey, "monet_reward_impression");
}

void FirebaseTracking::SetUserPropertyLevel(int level) { SetUserProperty("unlock_level", std::to_string(level)); }
void FirebaseTracking::SetUserPropertyHardCurrency(int hardCurrency) {
  SetUserProperty("hard_currency_current", std::to_string(hardCurrency));
}
void FirebaseTracking::SetUserPropertySoftCurrency(int softCurrency) {
  SetUserProperty("soft_currency_current", std::to_string(softCurrency));
}

std::string FirebaseTracking::PrefTaichiThreshHole() {
  return engine::prefs::GetString(kTaichiThreshHoldKey, kDefaultTaichiThreshHold);
}
void FirebaseTracking::SetPrefTaichiThreshHole(std::string_view text) {
  engine::prefs::SetString(kTaichiThreshHoldKey, text);
}
std::string FirebaseTracking::PrefAppidsAdmob() { return engine::prefs::GetString(kAppidsAdmobKey, ""); }
void FirebaseTracking::SetPrefAppidsAdmob(std::string_view text) { engine::prefs::SetString(kAppidsAdmobKey, text); }

void FirebaseTracking::FirstFrame() {
  GetNode().SetParent(nullptr);
  GetWorld().DontDestroyOnLoad(GetNode());
  (void)InitFirebaseTracking();
}

engine::Task<void> FirebaseTracking::InitFirebaseTracking() { return engine::CompletedTask(); }

void FirebaseTracking::Frame() {
  State& s = state();
  if (!s.initialized) return;
  // Records go before named events, and those before user properties. With two records and one
  // named event waiting, the records take two frames; the third finds their queue empty and hands
  // on the event.
  if (TakeOldest(s.flagEventObjects, s.pendingEventObjects, DoLogEventObject)) return;
  if (TakeOldest(s.flagEvent, s.pendingEvents, DoLogEvent)) return;
  TakeOldest(s.flagUserProperties, s.pendingUserProperties, [](const auto& properties) {
    for (const auto& [name, value] : properties) DoSetUserProperty(name, value);
  });
}

void FirebaseTracking::SetUserPropertyDeviceInfo() {
  engine::Device& device = engine::device::Get();
  SetUserProperty("device_ram", std::to_string(device.SystemMemoryMb()));
  SetUserProperty("device_chip", device.ProcessorType());
  SetUserProperty("device_dpi", std::to_string(static_cast<int>(device.ScreenDpi())));
  try {
    // The size is worked out before SetUserProperty is entered, so a failed query queues nothing
    // for this property.
    SetUserProperty("device_capacity", std::to_string(GetAndroidStorageCapacity()));
  } catch (const std::filesystem::filesystem_error&) {  // NOLINT(bugprone-empty-catch)
    // Without the storage size the other facts still count.
  }
}

int64_t FirebaseTracking::GetAndroidStorageCapacity() {
  auto space = std::filesystem::space(engine::device::Get().PersistentDataPath());
  // Integer division rounds down: a volume of 118.9 units reports 118.
  return static_cast<int64_t>(space.capacity / kBytesPerCapacityUnit);
}

void FirebaseTracking::CheckInternet(bool start) {
  bool reachable = engine::device::Get().InternetReachability() != engine::NetworkReachability::NotReachable;
  // The stored status begins as false, so a device that is offline at the start would look
  // unchanged; `start` forces that first report. Later checks queue a property just when the
  // status flips.
  if (!start && reachable == state().isInternetReachable) return;
  state().isInternetReachable = reachable;
  SetUserPropertyStatusInternet(reachable);
}

void FirebaseTracking::SetUserPropertyStatusInternet(bool reachable) {
  SetUserProperty("status_internet", reachable ? "_1" : "_0");
}

engine::Task<void> FirebaseTracking::CheckInternetStatusLoop() {
  // Reports once straight away, then compares every 10 seconds; the loop has no end of its own.
  CheckInternet(true);
  for (;;) {
    co_await engine::Delay(kInternetCheckSeconds);
    CheckInternet(false);
  }
}

// The same loop as CheckInternetStatusLoop, written as an engine routine with its own kind of
// wait.
engine::Routine FirebaseTracking::corouCheckInternetStatusLoop() {
  CheckInternet(true);
  for (;;) {
    co_await engine::WaitSeconds{kInternetCheckSeconds};
    CheckInternet(false);
  }
}

void FirebaseTracking::ParseTrackingRevenueRemoteConfig() {
  State& s = state();
  // An empty text keeps the current threshold, while one that does not parse sets it to 0.
  if (std::string threshold = PrefTaichiThreshHole(); !threshold.empty())
    if (!engine::format::ParseFloat(threshold, s.taichiThreshHold)) s.taichiThreshHold = 0;
  std::string ids = PrefAppidsAdmob();
  // With no stored ids the earlier list stays, as it is cleared further down.
  if (ids.empty()) return;
  std::erase(ids, ' ');
  s.appidsAdmob.clear();
  for (size_t start = 0;;) {
    size_t bar = ids.find('|', start);
    // For the last part `bar` is npos, and substr cuts the oversized count to the end of the text.
    // "a | b" becomes "a|b" and gives "a" and "b"; "a||b" also gives an empty entry between them.
    s.appidsAdmob.push_back(ids.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

void FirebaseTracking::DebugLog(std::string_view message) const {
  if (!isEnableDebug || isEnableDebug->Value()) ODebug::Log(message, "Tracking");
}

}  // namespace Orvane::Tracking
