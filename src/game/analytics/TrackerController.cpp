/*
 * Hands records, already flattened to texts by the header's templates, to the analytics port and
 * runs the sender's life cycle. Created registers one instance, FirstFrame starts the dependency
 * check, and its answer reaches the component through the atomics in state_. Without an installed
 * port no check runs, so the ready flag stays false and records are dropped.
 */
#include "game/analytics/TrackerController.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "services/AnalyticsPort.h"
#include "services/Registry.h"

namespace game::Analytics {
namespace {
services::AnalyticsPort* Port() {
  return services::IsInstalled<services::AnalyticsPort>() ? &services::Get<services::AnalyticsPort>() : nullptr;
}
}  // namespace

TrackerController* TrackerController::Instance() {
  if (!_instance) {
    if (auto* found = engine::World::Current().FindFirst<TrackerController>(true)) _instance = found;
  }
  return _instance.TryGet();
}

void TrackerController::Created() {
  // A second sender removes its own node and returns before it can replace the registered one.
  if (_instance && _instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  _instance = this;
  if (services::AnalyticsPort* port = Port()) port->SetUserId(engine::device::Get().DeviceId());
  if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
}

void TrackerController::FirstFrame() {
  services::AnalyticsPort* port = Port();
  if (!port) return;
  // The answer comes on another thread: it only hands the status over.
  port->CheckAndFixDependencies([state = state_](services::DependencyStatus status) {
    // The callback holds the shared state instead of `this`, so an answer that comes after the
    // component is gone still writes to live memory.
    if (status == services::DependencyStatus::Available)
      state->ready = true;
    else
      state->failure = static_cast<int>(status);
  });
}

void TrackerController::Frame() {
  if (failureReported_) return;
  // The failure starts at -1, so a status from 0 up means the check has failed.
  if (int status = state_->failure.load(); status >= 0) ReportFailure(status);
}

void TrackerController::ReportFailure(int status) {
  failureReported_ = true;
  const char* name = boost::describe::enum_to_string(static_cast<services::DependencyStatus>(status), "Unknown");
  engine::log::Errorf("Could not resolve all Firebase dependencies: {}", name);
  engine::log::Message("google rc failed");
}

void TrackerController::SendCollected() {
  services::AnalyticsPort* port = Port();
  // Both lists are filled together; the test also keeps size() - 1 below from wrapping on an empty
  // list.
  if (!port || parameterValue.empty()) return;
  std::vector<services::AnalyticsParameter> parameters;
  parameters.reserve(parameterName.size() - 1);
  // Starts at 1 because entry 0 is the event's name.
  for (size_t j = 1; j < parameterName.size(); ++j) parameters.push_back({parameterName[j], parameterValue[j]});
  port->LogEvent(parameterValue[0], parameters);
}

void TrackerController::SetUserProperty(std::string_view name, std::string_view value) {
  if (services::AnalyticsPort* port = Port()) port->SetUserProperty(name, value);
}

}  // namespace game::Analytics
