/*
 * Builds the analytics records and the loading-screen events. Each factory fills a fresh local
 * record and passes it to Store, which overwrites the type's class-wide record and returns a copy;
 * queueing is left to the caller's Track. The loading-screen pair differs: it works on the
 * class-wide record directly and tracks it itself, with the end event relying on what the start
 * event left there.
 */
#include "orvane/tracking/EventRecords.h"

#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "orvane/tracking/ProgressEvents.h"

namespace Orvane::Tracking {
namespace {

// "1" or more goes in, "0" or less goes out; the value is the magnitude.
template <class Record>
void SetAmount(Record& record, int value) {
  record.action_type = ActionType::_action;
  record.action_name = value >= 1 ? InOutAction::_in : InOutAction::_out;
  // Widened before the magnitude is taken, because the lowest int has no positive counterpart in
  // an int. An amount of -3 gives _out with "3", and 0 gives _out with "0".
  record.value = std::to_string(std::llabs(static_cast<long long>(value)));
}

// Seconds of real time since the app started.
float RealTimeSinceStartup() {
  // Without a world there is no clock to read, so the time counts as 0.
  return engine::World::Exists() ? static_cast<float>(engine::World::Current().GetTime().unscaledTime) : 0.0f;
}

}  // namespace

Event_AD_TRACK Event_AD_TRACK::Create(Ad_Platform adPlatform, Ad_Format adFormat, ACTION_NAME actionName) {
  // Starting from an empty record keeps optional texts of an earlier event, such as its placement,
  // out of this one.
  Event_AD_TRACK record;
  record.ad_platform = adPlatform;
  record.ad_format = adFormat;
  record.action_name = actionName;
  bool reachable = engine::device::Get().InternetReachability() != engine::NetworkReachability::NotReachable;
  record.status_internet = reachable ? "1" : "0";
  return Store(record);
}

Event_BOOSTER_TRACK Event_BOOSTER_TRACK::Create(std::string boosterName, int value) {
  Event_BOOSTER_TRACK record;
  SetAmount(record, value);
  record.booster_name = std::move(boosterName);
  return Store(record);
}

template <class Self>
Self CurrencyRecord<Self>::Create(std::string currency, int value) {
  Self record;
  SetAmount(record, value);
  record.currency = std::move(currency);
  return EventRecord<Self>::Store(record);
}
// The body of Create is in this source file, so other files can link to it just for the currencies
// instantiated here; a new currency needs its own line.
template struct CurrencyRecord<Event_HARD_CURRENCY>;
template struct CurrencyRecord<Event_SOFT_CURRENCY>;

Event_LEVEL_TRACK Event_LEVEL_TRACK::Make(int level, ACTION_TYPE type, ACTION_NAME name, RESULT result,
                                          Text loseReason) {
  Event_LEVEL_TRACK record;
  record.level = Number(level);
  record.action_type = type;
  record.action_name = name;
  record.result = result;
  record.lose_reason = std::move(loseReason);
  return Store(record);
}

Event_LEVEL_TRACK Event_LEVEL_TRACK::Create(int level) {
  return Make(level, ACTION_TYPE::NONE, ACTION_NAME::NONE, RESULT::NONE);
}
Event_LEVEL_TRACK Event_LEVEL_TRACK::CreateStartEvent(int level) {
  return Make(level, ACTION_TYPE::_start, ACTION_NAME::_start, RESULT::NONE);
}
Event_LEVEL_TRACK Event_LEVEL_TRACK::CreateWinEvent(int level) {
  return Make(level, ACTION_TYPE::_end, ACTION_NAME::_end, RESULT::_win);
}
Event_LEVEL_TRACK Event_LEVEL_TRACK::CreateLoseEvent(int level, std::string loseReason) {
  return Make(level, ACTION_TYPE::_end, ACTION_NAME::_end, RESULT::_lose, std::move(loseReason));
}
// A surrender is reported as a lost level: it shares _end and _lose with CreateLoseEvent, and the
// action name tells the two apart.
Event_LEVEL_TRACK Event_LEVEL_TRACK::CreateSurrenderEvent(int level, std::string surrenderReason) {
  return Make(level, ACTION_TYPE::_end, ACTION_NAME::_surrender, RESULT::_lose, std::move(surrenderReason));
}
Event_LEVEL_TRACK Event_LEVEL_TRACK::CreateReviveEvent(int level) {
  return Make(level, ACTION_TYPE::_action, ACTION_NAME::_revive, RESULT::NONE);
}

void Event_LOADING_SCREEN::TrackEventStartLoading() {
  Event_LOADING_SCREEN& record = ClassEvent();
  // Clears what the previous loading left, its duration included, before the new start time is
  // noted.
  record = Event_LOADING_SCREEN();
  record.action_name = ACTION_NAME::_start;
  record.timeStart = RealTimeSinceStartup();
  record.Track();
}

void Event_LOADING_SCREEN::TrackEventEndLoading() {
  // Not reset here, since the start time is held in this record and would be lost.
  Event_LOADING_SCREEN& record = ClassEvent();
  record.action_name = ACTION_NAME::_end;
  // The cast drops the fraction: a start at 2.5 s and an end at 6.4 s give "3".
  record.duration = std::to_string(static_cast<int>(RealTimeSinceStartup() - record.timeStart));
  record.Track();
}

Event_UI_TRACK Event_UI_TRACK::Create(std::string placement, std::string buttonName) {
  Event_UI_TRACK record;
  record.action_type = ACTION_TYPE::_action;
  record.action_name = ACTION_NAME::_click;
  record.placement = std::move(placement);
  record.button_name = std::move(buttonName);
  return Store(record);
}

}  // namespace Orvane::Tracking
