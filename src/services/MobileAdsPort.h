#pragma once
// The port to the mobile-ads service that runs beside the mediation service: its
// start, the app-open ad's load, and its executor for the main thread.

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class AdapterState { NotReady, Ready };
BOOST_DESCRIBE_ENUM(AdapterState, NotReady, Ready)

struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
};

// The service's start, adapter by adapter.
struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

// A loaded app-open ad.
struct AppOpenAd {
  std::string adUnitId;
  std::string responseId;
};

struct LoadAdError {
  int code = 0;
  std::string message;
};

// An app-open load's outcome: the ad, or else the error.
struct AppOpenAdResult {
  std::optional<AppOpenAd> ad;
  LoadAdError error;
};

class MobileAdsPort {
 public:
  static constexpr const char* kName = "mobile ads";
  virtual ~MobileAdsPort() = default;

  // Starts the service; `done` may run on another thread.
  virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
  // Loads an app-open ad with a default request; `done` may run on another thread.
  virtual void LoadAppOpenAd(std::string_view adUnitId, std::function<void(const AppOpenAdResult&)> done) = 0;
  // Runs `action` on the main thread in the next frame; may be called from any thread.
  virtual void RaiseOnMainThread(std::function<void()> action) = 0;
};

}  // namespace services
