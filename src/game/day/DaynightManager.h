#pragma once
// The game clock: it reads the hour and the day from the lighting cycle, lets the
// cycle run only while the store is open, shows the time and day on the HUD, and
// opens the end-of-day report at night once the store is empty (or at midnight).

#include "game/day/DayNightCycleVipPro.h"

namespace game {

class DaynightManager : public engine::Component {
 public:
  int minutes = 59;
  int hours = 6;
  int days = 0;
  // The clock never runs.
  bool pauseTime = false;
  engine::Ref<DayNightCycleVipPro> dayNightCycleVipPro;
  // The report was opened for the current night.
  bool showEndDay = false;

  int Minutes() const { return minutes; }
  int Hours() const { return hours; }
  int Days() const { return days; }
  // Also the cycle's day (the game load sets it).
  void SetDays(int value);
  void OnDaySet();
  // Bindable for the scene; the clock shows the time itself each frame, so a change needs no work here.
  void OnMinutesChange(int /*minutes*/) {}
  void OnHoursChange(int /*hours*/) {}
  // Opens the end-of-day report.
  void ShowEndDay(int hour);
  // Starts the next morning at 6:00, counting the day once.
  void NextDay();
  // The cycle's day grew: the rate-us dialog by the remote day interval.
  void DayChange();

  // The shop's opening hours, which customers and the music follow.
  static bool IsOpeningHour(int hour) { return hour >= kOpening && hour <= kLastOpenHour; }
  static constexpr int kOpening = 6;
  static constexpr int kLastOpenHour = 20;

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  DayNightCycleVipPro& Cycle() const { return *dayNightCycleVipPro; }
  void RunClock() const;
  void ShowClock() const;
  void OfferReport(bool storeEmpty);

  ENGINE_CLASS(DaynightManager, engine::Component,
               (minutes, hours, days, pauseTime, dayNightCycleVipPro, showEndDay, OnDaySet, OnMinutesChange,
                OnHoursChange, ShowEndDay, NextDay),
               (), ())
};

}  // namespace game
