#pragma once
// The list of the project's event types and their buses, handed over by the
// registration code at start-up, so that every bus can be cleared at once.

#include <typeindex>
#include <vector>

#include "orvane/core/EventBus.h"

namespace Orvane {

class EventBusUtility {
 public:
  struct EventType {
    std::type_index event;
    std::type_index bus;
    void (*clear)();
  };

  EventBusUtility() = delete;

  // The entries of the given event types, for Init.
  template <class... Events>
  static std::vector<EventType> Types() {
    return {EventType{typeid(Events), typeid(EventBus<Events>), &EventBus<Events>::Clear}...};
  }

  // The start-up hook: the project's event types, in its own order.
  static void Init(std::vector<EventType> types) { types_ = std::move(types); }
  static std::vector<std::type_index> EventTypes();
  static std::vector<std::type_index> StaticEventBusesTypes();
  // Clears every listed bus, in list order.
  static void ClearAllBuses();

 private:
  inline static std::vector<EventType> types_;
};

}  // namespace Orvane
