#pragma once
// The calendar as the game sees it. The host gives the source: the system clock
// in play, a simulated one in replays and tests, so the same input gives the same game.

#include <cstdint>
#include <functional>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

namespace clock {
// Seconds since 1970-01-01 UTC.
using Source = std::function<double()>;
void SetSource(Source source);
double UnixTime();
// The local calendar time now (the host's time zone; UTC when the source is simulated).
DateTime LocalNow();
// Today's local date at midnight.
DateTime LocalToday();
// Whether the source was set (a replay's clock reads as UTC, whatever the host's zone).
bool IsSimulated();
}  // namespace clock

}  // namespace engine
