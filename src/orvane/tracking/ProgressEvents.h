/*
 * Defines three event records as plain structs whose fields hold enumerations or Text. A static
 * Create function starts a level or interface record; the setters then go through With and return
 * the record by value, so calls chain on what each one returns. The loading record instead makes
 * Track private and is driven by two static functions, start before end. Boost.Describe lists each
 * record's enumerators and fields by hand, which makes their names and order readable to code that
 * walks them.
 */
#pragma once
// The analytics event records of level progress, the loading screen and
// interface clicks; see EventRecords.h for how records work.

#include <boost/describe.hpp>
#include <cstdint>

#include "orvane/tracking/EventRecord.h"

namespace Orvane::Tracking {

struct Event_LEVEL_TRACK : EventRecord<Event_LEVEL_TRACK> {
  enum class EVENT_NAME : int32_t { level_track = 0 };
  // These numbers match ACTION_NAME only from 0 to 2: 3 is _action here but _surrender there, so
  // never carry a number from one to the other.
  enum class ACTION_TYPE : int32_t { NONE = 0, _start = 1, _end = 2, _action = 3 };
  enum class ACTION_NAME : int32_t { NONE = 0, _start = 1, _end = 2, _surrender = 3, _revive = 4 };
  enum class RESULT : int32_t { NONE = 0, _win = 1, _lose = 2 };
  // The two yes-or-no enumerations number their values in opposite orders.
  enum class IS_USE_BOOSTER : int32_t { NONE = 0, _1 = 1, _0 = 2 };
  // A yes is 2 here but 1 in IS_USE_BOOSTER, so choose by enumerator name: computing yes + 1 would
  // be right for this one and reversed for the other.
  enum class IS_VIEW_ADS : int32_t { NONE = 0, _0 = 1, _1 = 2 };
  // Each list must repeat its enumeration in full: an enumerator left out still compiles, but
  // Boost.Describe finds no name for it.
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, level_track)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _end, _surrender, _revive)
  BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _win, _lose)
  BOOST_DESCRIBE_NESTED_ENUM(IS_USE_BOOSTER, NONE, _1, _0)
  BOOST_DESCRIBE_NESTED_ENUM(IS_VIEW_ADS, NONE, _0, _1)

  EVENT_NAME eventName = EVENT_NAME::level_track;
  ACTION_TYPE action_type = ACTION_TYPE::NONE;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  // Numbers are kept as text too, so SetLevel(12) stores "12".
  Text level, step, mode;
  RESULT result = RESULT::NONE;
  Text duration, lose_reason;
  IS_USE_BOOSTER is_use_booster = IS_USE_BOOSTER::NONE;
  IS_VIEW_ADS is_view_ads = IS_VIEW_ADS::NONE;
  Text revive_reason, revive_type;

  static Event_LEVEL_TRACK Create(int level);
  static Event_LEVEL_TRACK CreateStartEvent(int level);
  static Event_LEVEL_TRACK CreateWinEvent(int level);
  static Event_LEVEL_TRACK CreateLoseEvent(int level, std::string loseReason);
  static Event_LEVEL_TRACK CreateSurrenderEvent(int level, std::string surrenderReason);
  static Event_LEVEL_TRACK CreateReviveEvent(int level);

  // False records a loss, not an open outcome; leave the call out while the result should stay
  // NONE.
  Event_LEVEL_TRACK SetResult(bool isWin) {
    return With(&Event_LEVEL_TRACK::result, isWin ? RESULT::_win : RESULT::_lose);
  }
  Event_LEVEL_TRACK SetLevel(int v) { return With(&Event_LEVEL_TRACK::level, Number(v)); }
  Event_LEVEL_TRACK SetStep(int v) { return With(&Event_LEVEL_TRACK::step, Number(v)); }
  Event_LEVEL_TRACK SetMode(std::string v) { return With(&Event_LEVEL_TRACK::mode, Text(std::move(v))); }
  Event_LEVEL_TRACK SetDuration(int v) { return With(&Event_LEVEL_TRACK::duration, Number(v)); }
  Event_LEVEL_TRACK SetLoseReason(std::string v) { return With(&Event_LEVEL_TRACK::lose_reason, Text(std::move(v))); }
  // False stores _0, which differs from NONE, the value of a record that was never told.
  Event_LEVEL_TRACK SetIsUseBooster(bool yes) {
    return With(&Event_LEVEL_TRACK::is_use_booster, yes ? IS_USE_BOOSTER::_1 : IS_USE_BOOSTER::_0);
  }
  Event_LEVEL_TRACK SetIsViewAds(bool yes) {
    return With(&Event_LEVEL_TRACK::is_view_ads, yes ? IS_VIEW_ADS::_1 : IS_VIEW_ADS::_0);
  }
  Event_LEVEL_TRACK SetReviveReason(std::string v) {
    return With(&Event_LEVEL_TRACK::revive_reason, Text(std::move(v)));
  }
  Event_LEVEL_TRACK SetReviveType(std::string v) { return With(&Event_LEVEL_TRACK::revive_type, Text(std::move(v))); }

 private:
  // Plain decimal digits with a minus sign if needed: 0 gives "0", not an empty text.
  static Text Number(int v) { return std::to_string(v); }
  // The lose reason comes last and defaults to empty, so callers without one can leave it out.
  static Event_LEVEL_TRACK Make(int level, ACTION_TYPE type, ACTION_NAME name, RESULT result, Text loseReason = {});
};
// The empty parentheses declare no described base. A new field must be added to this list as well,
// or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(Event_LEVEL_TRACK, (),
                      (eventName, action_type, action_name, level, step, mode, result, duration, lose_reason,
                       is_use_booster, is_view_ads, revive_reason, revive_type))

// Works on the class-wide record only: a start, then ends measured from it.
struct Event_LOADING_SCREEN : EventRecord<Event_LOADING_SCREEN> {
  enum class EVENT_NAME : int32_t { loading_screen = 0 };
  enum class ACTION_NAME : int32_t { NONE = 0, _start = 1, _end = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, loading_screen)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _end)

  EVENT_NAME eventName = EVENT_NAME::loading_screen;
  Text duration;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  // Seconds of real time since the app started, at the start event; not a parameter.
  float timeStart = 0;

  // Call this before the end event, which measures from it: a start at 12 seconds and an end at 20
  // give 8.
  static void TrackEventStartLoading();
  // The whole seconds since the start event (since the app started, without one).
  static void TrackEventEndLoading();

 private:
  using EventRecord::Track;
};
// timeStart is absent from the list, so a walk over the described members meets the duration but
// not the clock reading behind it.
BOOST_DESCRIBE_STRUCT(Event_LOADING_SCREEN, (), (eventName, duration, action_name))

struct Event_UI_TRACK : EventRecord<Event_UI_TRACK> {
  enum class EVENT_NAME : int32_t { ui_track = 0 };
  enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1 };
  enum class ACTION_NAME : int32_t { NONE = 0, _click = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, ui_track)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _click)

  EVENT_NAME eventName = EVENT_NAME::ui_track;
  ACTION_TYPE action_type = ACTION_TYPE::NONE;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  Text placement, button_name;

  static Event_UI_TRACK Create(std::string placement, std::string buttonName);
  // The text is taken by value and moved on, so a caller's temporary is not copied here.
  Event_UI_TRACK SetPlacement(std::string v) { return With(&Event_UI_TRACK::placement, Text(std::move(v))); }
  Event_UI_TRACK SetButtonName(std::string v) { return With(&Event_UI_TRACK::button_name, Text(std::move(v))); }
};
BOOST_DESCRIBE_STRUCT(Event_UI_TRACK, (), (eventName, action_type, action_name, placement, button_name))

}  // namespace Orvane::Tracking
