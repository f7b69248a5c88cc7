/*
 * Loads the stored counters on the first frame, adds a day when the stored date differs from
 * today's, then adds a session. The day step has to come first: it zeroes today's count, which the
 * session step then raises to 1.
 */
#include "game/session/DaysAndSessionsCounter.h"

#include "engine/locale/Culture.h"
#include "engine/storage/Preferences.h"

namespace game {
void DaysAndSessionsCounter::Created() {
  instance = this;
  if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
}

void DaysAndSessionsCounter::FirstFrame() {
  if (clearOnStart)
    for (const char* key : {kDaysKey, kSessionsKey, kLastDayKey, kTodaySessionKey}) engine::prefs::DeleteKey(key);
  days = engine::prefs::GetInt(kDaysKey);
  sessions = engine::prefs::GetInt(kSessionsKey);
  todaySession = engine::prefs::GetInt(kTodaySessionKey);
  std::string today = engine::culture::TodayText();
  // With no date stored, "N/A" differs from today's text, so a first start gives day 1.
  if (engine::prefs::GetString(kLastDayKey, kNoDay) != today) IncreaseDays(today);
  IncreaseSessions();
}

void DaysAndSessionsCounter::IncreaseDays(const std::string& today) {
  todaySession = 0;
  engine::prefs::SetInt(kDaysKey, ++days);
  engine::prefs::SetString(kLastDayKey, today);
  engine::prefs::SetInt(kTodaySessionKey, 0);
}

void DaysAndSessionsCounter::IncreaseSessions() {
  engine::prefs::SetInt(kSessionsKey, ++sessions);
  engine::prefs::SetInt(kTodaySessionKey, ++todaySession);
}

}  // namespace game
