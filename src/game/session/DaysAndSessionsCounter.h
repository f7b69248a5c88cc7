#pragma once
// The counts of calendar days with a session, of sessions, and of today's
// sessions, kept in the preference store and counted once at each start.

#include <string>

#include "engine/scene/World.h"

namespace game {

class DaysAndSessionsCounter : public engine::Component {
 public:
  inline static engine::Ref<DaysAndSessionsCounter> instance;
  static constexpr const char* kDaysKey = "days";
  static constexpr const char* kSessionsKey = "sessions";
  static constexpr const char* kTodaySessionKey = "todaySession";
  static constexpr const char* kLastDayKey = "last_Session_Day";
  static constexpr const char* kNoDay = "N/A";

  int days = 0;
  int sessions = 0;
  int todaySession = 0;
  // Every start counts as the first day and session of the counters.
  bool clearOnStart = false;

  void IncreaseDays(const std::string& today);
  void IncreaseSessions();

 protected:
  void Created() override;
  void FirstFrame() override;

  ENGINE_CLASS(DaysAndSessionsCounter, engine::Component, (days, sessions, todaySession, clearOnStart), (), ())
};

}  // namespace game
