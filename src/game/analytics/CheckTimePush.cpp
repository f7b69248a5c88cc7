/*
 * One looping routine and the pause and quit hooks share timeRun, and each path that sends it also
 * zeroes it, so no second is reported twice.
 */
#include "game/analytics/CheckTimePush.h"

#include <string>

#include "game/analytics/Attribution.h"
#include "services/ServiceSettings.h"

namespace game {

void CheckTimePush::FirstFrame() {
  timeRun = 0;
  engine::StartRoutine(*this, IE_Count());
}

// Game time: nothing is counted while the game stands still.
engine::Routine CheckTimePush::IE_Count() {
  while (true) {
    co_await engine::WaitSeconds{1};
    // The tick that lifts 3599 to 3600 falls through and sends the hour.
    if (++timeRun < kReportSeconds) continue;
    timeRun = 0;
    Send(kReportSeconds);
  }
}

void CheckTimePush::Paused(bool paused) {
  if (paused) Report();
}

void CheckTimePush::Report() {
  // Quitting right after a pause finds 0 here and sends nothing more.
  if (timeRun <= 0) return;
  Send(timeRun);
  timeRun = 0;
}

void CheckTimePush::Send(int seconds) {
  attribution::Track(services::ReadServiceSettings().engagementTimeEventToken,
                     {{"engagement_time", std::to_string(seconds)}});
}

}  // namespace game
