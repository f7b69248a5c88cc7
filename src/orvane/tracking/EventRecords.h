#pragma once
// The analytics event records of ad activity, boosters and the two currencies
// (the level, loading-screen and interface records are in ProgressEvents.h).
// A record is the whole event:
// `eventName` names it and every further property is one parameter, named like
// the property, in declaration order; enumerations give their values' names.
// Factories fill the class-wide record and return a copy; setters chain.

#include <boost/describe.hpp>
#include <cstdint>

#include "orvane/tracking/EventRecord.h"

namespace Orvane::Tracking {

struct Event_AD_TRACK : EventRecord<Event_AD_TRACK> {
  enum class EVENT_NAME : int32_t { ad_track = 0 };
  enum class Ad_Platform : int32_t { NONE = 0, _admob = 1, _applovin = 2 };
  enum class Ad_Format : int32_t { NONE = 0, _inter = 1, _reward_ads = 2, _banner = 3, _open_ads = 4 };
  enum class ACTION_NAME : int32_t {
    NONE = 0,
    _request = 1,
    _load = 2,
    _load_fail = 3,
    _show = 4,
    _show_fail = 5,
    _click = 6
  };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, ad_track)
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Platform, NONE, _admob, _applovin)
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Format, NONE, _inter, _reward_ads, _banner, _open_ads)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _request, _load, _load_fail, _show, _show_fail, _click)

  EVENT_NAME eventName = EVENT_NAME::ad_track;
  Ad_Platform ad_platform = Ad_Platform::NONE;
  Ad_Format ad_format = Ad_Format::NONE;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  Text ad_unit_name, network_error_info, ad_source, mediation_error_info, placement;
  Text status_internet;  // "1" reachable, "0" not

  // With the internet status as the device reports it now.
  static Event_AD_TRACK Create(Ad_Platform adPlatform, Ad_Format adFormat, ACTION_NAME actionName);
  Event_AD_TRACK SetAdUnitName(std::string v) { return With(&Event_AD_TRACK::ad_unit_name, Text(std::move(v))); }
  Event_AD_TRACK SetNetworkErrorInfo(std::string v) {
    return With(&Event_AD_TRACK::network_error_info, Text(std::move(v)));
  }
  Event_AD_TRACK SetAdSource(std::string v) { return With(&Event_AD_TRACK::ad_source, Text(std::move(v))); }
  Event_AD_TRACK SetMediationErrorInfo(std::string v) {
    return With(&Event_AD_TRACK::mediation_error_info, Text(std::move(v)));
  }
  Event_AD_TRACK SetPlacement(std::string v) { return With(&Event_AD_TRACK::placement, Text(std::move(v))); }
};
BOOST_DESCRIBE_STRUCT(Event_AD_TRACK, (),
                      (eventName, ad_platform, ad_format, action_name, ad_unit_name, network_error_info, ad_source,
                       mediation_error_info, placement, status_internet))

// Boosters and the two currencies: an amount that goes in (1 or more) or out.
enum class InOutAction : int32_t { NONE = 0, _in = 1, _out = 2 };
BOOST_DESCRIBE_ENUM(InOutAction, NONE, _in, _out)
enum class ActionType : int32_t { NONE = 0, _action = 1 };
BOOST_DESCRIBE_ENUM(ActionType, NONE, _action)

struct Event_BOOSTER_TRACK : EventRecord<Event_BOOSTER_TRACK> {
  enum class EVENT_NAME : int32_t { booster_track = 0 };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, booster_track)
  using ACTION_TYPE = ActionType;
  using ACTION_NAME = InOutAction;

  EVENT_NAME eventName = EVENT_NAME::booster_track;
  ACTION_TYPE action_type = ACTION_TYPE::NONE;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  Text booster_name, placement, value;

  static Event_BOOSTER_TRACK Create(std::string boosterName, int value);
  Event_BOOSTER_TRACK SetPlacement(std::string v) { return With(&Event_BOOSTER_TRACK::placement, Text(std::move(v))); }
};
BOOST_DESCRIBE_STRUCT(Event_BOOSTER_TRACK, (), (eventName, action_type, action_name, booster_name, placement, value))

// The hard and the soft currency differ only in their name and the order of their parameters.
template <class Self>
struct CurrencyRecord : EventRecord<Self> {
  using ACTION_TYPE = ActionType;
  using ACTION_NAME = InOutAction;

  ACTION_TYPE action_type = ACTION_TYPE::NONE;
  ACTION_NAME action_name = ACTION_NAME::NONE;
  Text currency, value, placement, group_placement;

  static Self Create(std::string currency, int value);
  Self SetPlacement(std::string v) { return this->With(&Self::placement, Text(std::move(v))); }
  Self SetGroupPlacement(std::string v) { return this->With(&Self::group_placement, Text(std::move(v))); }

 private:
  CurrencyRecord() = default;
  friend Self;
};

struct Event_HARD_CURRENCY : CurrencyRecord<Event_HARD_CURRENCY> {
  enum class EVENT_NAME : int32_t { hard_currency = 0 };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, hard_currency)
  EVENT_NAME eventName = EVENT_NAME::hard_currency;
};
BOOST_DESCRIBE_STRUCT(Event_HARD_CURRENCY, (),
                      (eventName, action_type, action_name, currency, value, placement, group_placement))

struct Event_SOFT_CURRENCY : CurrencyRecord<Event_SOFT_CURRENCY> {
  enum class EVENT_NAME : int32_t { soft_currency = 0 };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, soft_currency)
  EVENT_NAME eventName = EVENT_NAME::soft_currency;
};
BOOST_DESCRIBE_STRUCT(Event_SOFT_CURRENCY, (),
                      (eventName, action_type, action_name, group_placement, currency, value, placement))

}  // namespace Orvane::Tracking
