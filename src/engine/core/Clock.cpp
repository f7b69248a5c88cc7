/*
 * Answers what time it is from one process-wide source, falling back to the system clock, and
 * derives calendar dates from it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine::clock {
namespace {
struct State {
  Source source;
  bool simulated = false;
};
State& state() {
  static State s;
  return s;
}
double SystemNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
// tm counts years from 1900 and months from 0: 100 and 0 become January 2000.
DateTime FromTm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}; }
}  // namespace

void SetSource(Source source) {
  // Read before the move below empties the argument. An empty source brings back the system clock
  // and the host's zone.
  state().simulated = static_cast<bool>(source);
  state().source = std::move(source);
}

double UnixTime() { return state().source ? state().source() : SystemNow(); }

DateTime LocalNow() {
  auto t = static_cast<std::time_t>(UnixTime());
  std::tm parts{};
  if (state().simulated)
    gmtime_r(&t, &parts);
  else
    localtime_r(&t, &parts);
  return FromTm(parts);
}

DateTime LocalToday() {
  DateTime d = LocalNow();
  d.hour = d.minute = d.second = 0;
  return d;
}

bool IsSimulated() { return state().simulated; }

}  // namespace engine::clock
