/*
 * Writes dates in one of two patterns picked by the culture's name, and holds the one current
 * culture that today's text uses.
 */
#include "engine/locale/Culture.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace engine {

std::string Culture::FormatDateTime(int year, int month, int day, int hour, int minute, int second) const {
  if (name == "en-US") {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", month, day, year, h12, minute, second, hour < 12 ? "AM" : "PM");
  }
  // Every other culture name gets year first with padded fields, such as 2026-03-05 00:00:00.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

namespace culture {
namespace {
Culture& current() {
  static Culture c;
  return c;
}
}  // namespace
const Culture& Current() { return current(); }
void SetCurrent(Culture c) { current() = std::move(c); }

std::string TodayText() {
  DateTime today = clock::LocalToday();
  return Current().FormatDateTime(today.year, today.month, today.day, 0, 0, 0);
}
}  // namespace culture

}  // namespace engine
