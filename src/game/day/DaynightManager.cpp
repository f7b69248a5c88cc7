/*
 * Copies the lighting cycle's hour and day into plain fields each frame and drives the HUD and the
 * nightly report from them. Frame first decides whether the cycle may advance, then reads the
 * time, then either hides the skip-day panel in opening hours or offers the report. showEndDay is
 * the latch that stops Frame from opening the report again in the same night. The cycle owns the
 * day, so SetDays and NextDay write to it.
 */
#include "game/day/DaynightManager.h"

#include <fmt/format.h>

#include <cmath>

#include "game/analytics/TrackerManager.h"
#include "game/customers/GameManager.h"
#include "game/day/DaySumaryPanel.h"
#include "game/finishes/CustomizeStore.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
// The time label while the clock stands still.
constexpr engine::Color kStoppedClock{1, 0.92156863f, 0.015686275f, 1};
constexpr int kLabelMinutes = 5;
constexpr int kMorning = 6;

UIManager* Hud() { return SceneReferences::Get().uiManager.TryGet(); }
TrackerManager* Tracker() { return TrackerManager::instance.TryGet(); }

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }
}  // namespace

void DaynightManager::SetDays(int value) {
  days = value;
  OnDaySet();
}

void DaynightManager::OnDaySet() { Cycle().day = days; }

void DaynightManager::FirstFrame() { Cycle().dayChange.Add(engine::Bind<&DaynightManager::DayChange>(this)); }

void DaynightManager::Frame() {
  RunClock();
  // Tests the hour copied in the previous frame, so the latch clears one frame after opening hours
  // begin; no report is offered in those hours.
  if (IsOpeningHour(hours)) showEndDay = false;
  DayNightCycleVipPro& cycle = Cycle();
  hours = static_cast<int>(cycle.hour);
  // The fraction of the hour becomes minutes: 13.75 gives hour 13 and minute 45.
  minutes = static_cast<int>((cycle.hour - std::floor(cycle.hour)) * 60);
  days = cycle.day;
  UIManager* hud = Hud();
  engine::Node* skipDay = hud ? hud->skipDayPanel.TryGet() : nullptr;
  if (IsOpeningHour(hours)) {
    if (skipDay) skipDay->SetActive(false);
  } else {
    GameManager* customers = SceneReferences::Get().gameManager.TryGet();
    // Without a game manager the store counts as empty.
    OfferReport(!customers || customers->customers.empty());
  }
  // The label moves in steps of five minutes: at 13:07 it still reads 13:05.
  if (minutes % kLabelMinutes == 0) ShowClock();
}

// The clock runs only while the store is open.
void DaynightManager::RunClock() const {
  GameManager* customers = SceneReferences::Get().gameManager.TryGet();
  // A missing game manager stops the clock, just as a closed store does.
  bool running = !pauseTime && customers && customers->autoSpawn;
  Cycle().SetUpdateTime(running);
  UIManager* hud = Hud();
  if (engine::Text* label = hud ? hud->time.TryGet() : nullptr)
    label->SetColor(running ? engine::Color::White() : kStoppedClock);
}

// At night the report opens once the store is empty, or at midnight regardless.
void DaynightManager::OfferReport(bool storeEmpty) {
  if (storeEmpty) {
    // The 21 goes to the tracker only; the report may open at a later hour, when the last customer
    // has left.
    if (!showEndDay) ShowEndDay(21);
    UIManager* hud = Hud();
    DaySumaryPanel* report = SceneReferences::Get().daySumaryPanel.TryGet();
    // Tested after ShowEndDay, so the skip-day panel stays hidden while the report is up and
    // appears once it is closed.
    if (engine::Node* skipDay = hud ? hud->skipDayPanel.TryGet() : nullptr)
      skipDay->SetActive(!report || !report->GetNode().ActiveSelf());
  } else if (hours == 0 && !showEndDay) {
    ShowEndDay(0);
  }
}

void DaynightManager::ShowClock() const {
  UIManager* hud = Hud();
  if (!hud) return;
  if (engine::Text* label = hud->day.TryGet()) label->SetText(TwoDigits(days));
  if (engine::Text* label = hud->time.TryGet()) label->SetText(TwoDigits(hours) + ":" + TwoDigits(minutes));
}

void DaynightManager::ShowEndDay(int hour) {
  // After midnight the cycle has moved on: at hour 0 of day 4 the day reported is 3.
  if (TrackerManager* tracker = Tracker()) tracker->TrackDayStatus(Cycle().day - (hours == 0 ? 1 : 0), hour);
  if (DaySumaryPanel* report = SceneReferences::Get().daySumaryPanel.TryGet()) report->GetNode().SetActive(true);
  if (CustomizeStore* finishes = CustomizeStore::TryInstance()) finishes->BTNClick(0);
  showEndDay = true;
}

void DaynightManager::NextDay() {
  DayNightCycleVipPro& cycle = Cycle();
  // Before midnight the new day is not yet counted, so 22:00 on day 3 becomes day 4 here and its
  // listeners are told. From 0:00 to 5:59 the cycle has already counted it, and adding again would
  // lose a day.
  if (hours >= kMorning) {
    ++cycle.day;
    cycle.dayChange.Invoke();
  }
  cycle.StartDay(kMorning);
  if (TrackerManager* tracker = Tracker()) {
    tracker->TrackEndDay(false);
    tracker->TrackDayStatus(cycle.day, kMorning);
  }
}

// Every `rateDayInterval` days the rate-us dialog is offered; -1 offers it every day.
void DaynightManager::DayChange() {
  int interval = RemoteConfigControl::RateDayInterval();
  int day = Cycle().day;
  // An interval of 3 offers the dialog on days 0, 3 and 6. Interval 0 means day 0 only, and its
  // own branch keeps the remainder from dividing by zero.
  bool offer = interval == -1 || (interval == 0 ? day == 0 : day % interval == 0);
  UIManager* hud = Hud();
  if (RateBox* box = hud ? hud->rateBox.TryGet() : nullptr; offer && box) box->OpenRateBox();
}

}  // namespace game
