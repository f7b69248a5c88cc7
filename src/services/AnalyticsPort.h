#pragma once
// The port to the analytics service: the user id, the dependency check, events
// with parameters, and user properties.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "services/DependencyStatus.h"

namespace services {

// One parameter of an event: a name with a text or a number.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsPort {
 public:
  static constexpr const char* kName = "analytics";
  virtual ~AnalyticsPort() = default;

  virtual void SetUserId(std::string_view userId) = 0;
  // Checks that the service can run on this device and mends what it can. `done`
  // runs once, on another thread: it may only hand the status over.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // The parameters are sent in the order given.
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace services
