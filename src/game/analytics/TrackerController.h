#pragma once
// The analytics sender: it waits for the service's dependency check, then turns
// each event record into the service's call. A record is its fields in order: the
// first names the event, the others are its parameters; a field that is unset or
// reads "NONE" is left out. Records sent before the check succeeded are dropped.

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace game::Analytics {

// One field of an event record: its name and its text, or none when unset.
struct Field {
  std::string name;
  std::optional<std::string> value;
};
using Record = std::vector<Field>;

class TrackerController : public engine::Component {
 public:
  inline static engine::Ref<TrackerController> _instance;
  // The value text of a field that its sender left unset.
  static constexpr const char* _null = "NONE";

  // The registered sender, else the first in the scene (registered then); null when there is none.
  static TrackerController* Instance();

  bool FirebaseIsReady() const { return state_->ready.load(); }
  void LogEvent(std::span<const Field> record);
  // The first field's text names the property, the second's is its value.
  void SetUserProperties(std::span<const Field> record);

 protected:
  void Created() override;
  void FirstFrame() override;
  void Frame() override;

 private:
  // What the dependency check, which reports on another thread, hands over.
  struct CheckState {
    std::atomic<bool> ready{false};
    std::atomic<int> failure{-1};  // the failed status, once there is one
  };
  void ReportFailure(int status);

  std::shared_ptr<CheckState> state_ = std::make_shared<CheckState>();
  bool failureReported_ = false;
  // Refilled for every record rather than made per event.
  std::vector<std::string> parameterName, parameterValue;

  ENGINE_CLASS_NOFIELDS(TrackerController, engine::Component)
};

// The static forwarder to the registered sender; nothing is sent without one.
class Tracker {
 public:
  Tracker() = delete;
  static void LogEvent(const Record& eventType);
  static void SetUserProperties(const Record& eventType);
};

}  // namespace game::Analytics
