/*
 * Reads the list that Init stored: two calls copy one type index per entry, in list order, and the
 * third runs each entry's clear function; before Init all three see an empty list.
 */
#include "orvane/core/EventBusUtility.h"

namespace Orvane {

std::vector<std::type_index> EventBusUtility::EventTypes() {
  std::vector<std::type_index> out;
  out.reserve(types_.size());
  for (const EventType& t : types_) out.push_back(t.event);
  return out;
}

std::vector<std::type_index> EventBusUtility::StaticEventBusesTypes() {
  std::vector<std::type_index> out;
  out.reserve(types_.size());
  for (const EventType& t : types_) out.push_back(t.bus);
  return out;
}

void EventBusUtility::ClearAllBuses() {
  for (const EventType& t : types_) t.clear();
}

}  // namespace Orvane
