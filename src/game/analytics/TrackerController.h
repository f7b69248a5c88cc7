#pragma once
// The analytics sender: it waits for the service's dependency check, then turns
// each event record into the service's call by one walk over the record's described
// fields: the first names the event, the others are its parameters; a field that is
// unset or reads "NONE" is left out. Records sent before the check succeeded are dropped.

#include <atomic>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/World.h"
#include "game/analytics/EventRecords.h"

namespace game::Analytics {

namespace detail {
// The text a field is sent with, or none for an unset text or an unnamed member.
inline std::optional<std::string_view> FieldText(const Text& text) {
  if (!text) return std::nullopt;
  return std::string_view(*text);
}
template <class E>
  requires std::is_enum_v<E>
std::optional<std::string_view> FieldText(E value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  if (!name) return std::nullopt;
  return std::string_view(name);
}
// Visits a record's fields in order with their names and texts.
template <class R, class Visit>
void ForEachField(const R& record, Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_members<R, boost::describe::mod_public>>(
      [&](auto member) { visit(std::string_view(member.name), FieldText(record.*member.pointer)); });
}
}  // namespace detail

class TrackerController : public engine::Component {
 public:
  inline static engine::Ref<TrackerController> _instance;
  // The value text of a field that its sender left unset.
  static constexpr const char* _null = "NONE";

  // The registered sender, else the first in the scene (registered then); null when there is none.
  static TrackerController* Instance();

  bool FirebaseIsReady() const { return state_->ready.load(); }
  template <class R>
  void LogEvent(const R& eventType) {
    if (!FirebaseIsReady()) return;
    parameterName.clear();
    parameterValue.clear();
    detail::ForEachField(eventType, [this](std::string_view name, std::optional<std::string_view> text) {
      if (!text || *text == _null) return;
      parameterName.emplace_back(name);
      parameterValue.emplace_back(*text);
    });
    SendCollected();
  }
  // The first field's text names the property, the second's is its value.
  template <class R>
  void SetUserProperties(const R& eventType) {
    if (!FirebaseIsReady()) return;
    std::optional<std::string_view> name, value;
    size_t index = 0;
    detail::ForEachField(eventType, [&](std::string_view, std::optional<std::string_view> text) {
      if (index == 0) name = text;
      if (index == 1) value = text;
      ++index;
    });
    if (name && value) SetUserProperty(*name, *value);
  }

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
  // Logs the event named by the first collected text, with the others as its parameters.
  void SendCollected();
  static void SetUserProperty(std::string_view name, std::string_view value);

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
  template <class R>
  static void LogEvent(const R& eventType) {
    if (TrackerController* sender = TrackerController::Instance()) sender->LogEvent(eventType);
  }
  template <class R>
  static void SetUserProperties(const R& eventType) {
    if (TrackerController* sender = TrackerController::Instance()) sender->SetUserProperties(eventType);
  }
};

}  // namespace game::Analytics
