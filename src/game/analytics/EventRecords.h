/*
 * Pairs plain structs with Boost.Describe descriptions, so that one generic walk in
 * TrackerController can turn a record into texts without code per event. The description drives
 * the walk: its list decides which fields are sent and in what order, while the member names
 * become the parameter names on the wire. TrackerManager fills records with designated
 * initializers, which must follow the order of declaration, and leaves out what it doesn't set.
 * Renaming a field or an enumerator therefore changes the data that is sent.
 */
#pragma once
// The analytics event records. A record is its described fields in order: the first,
// `eventName`, is an enumeration whose one member names the event; each other field
// is a text (none when unset) or an enumeration, sent under the field's name. Members
// named NONE mark an unset enumeration and, like a text of "NONE", are not sent.

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace game::Analytics {

using Text = std::optional<std::string>;

// TrackLevel fills this one: the start of level 1 goes out as event level_status with level "1"
// and action_type "_start".
struct Feature_LEVEL_STATUS {
  // With a single member, the `{}` initializer of eventName already selects the right event, so
  // senders never set it.
  enum class EVENT_NAME { level_status };
  // NONE has to stay first: `{}` gives the value zero, which must read as unset.
  enum class ACTION_TYPE { NONE, _start, _finish };
  // enum_to_string finds names through this description. An enumerator missing here would have no
  // text, and its field would be dropped; if that were eventName, the next field's text would be
  // taken for the event's name.
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, level_status)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _finish)
  EVENT_NAME eventName{};
  Text level = std::nullopt;
  ACTION_TYPE action_type{};
};
// eventName must lead the list, since SendCollected logs the first collected text as the event. A
// member added to the struct but not here is never sent.
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_STATUS, (), (eventName, level, action_type))

struct Feature_TUTORIAL {
  enum class EVENT_NAME { tutorial };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, tutorial)
  EVENT_NAME eventName{};
  // The step number as decimal text, so step 3 is sent as "3".
  Text step = std::nullopt;
  Text tutorial_name = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_TUTORIAL, (), (eventName, step, tutorial_name))

struct Feature_BUTTON_END_DAY {
  enum class EVENT_NAME { button_end_day };
  // TrackEndDay picks between the two from its flag: true gives _show, false gives _click.
  enum class ACTION_TYPE { NONE, _show, _click };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, button_end_day)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _show, _click)
  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
};
BOOST_DESCRIBE_STRUCT(Feature_BUTTON_END_DAY, (), (eventName, action_type))

struct Feature_THROW_BOX {
  enum class EVENT_NAME { throw_box };
  // Chosen from the number of items left: 0 gives _empty, 1 or more gives _items.
  enum class STATUS { NONE, _empty, _items };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, throw_box)
  BOOST_DESCRIBE_NESTED_ENUM(STATUS, NONE, _empty, _items)
  EVENT_NAME eventName{};
  STATUS status{};
  // Holds "TrashBin" when the box was destroyed and "Normal" otherwise.
  Text placement = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_THROW_BOX, (), (eventName, status, placement))

struct Feature_CHECK_OUT {
  enum class EVENT_NAME { check_out };
  // Tells how the change given compares with the change due, after both are rounded to two
  // decimals.
  enum class STATUS { NONE, _correct, _more, _less };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, check_out)
  BOOST_DESCRIBE_NESTED_ENUM(STATUS, NONE, _correct, _more, _less)
  EVENT_NAME eventName{};
  STATUS status{};
  // The rounded amount given; the amount due isn't part of the event.
  Text value = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_CHECK_OUT, (), (eventName, status, value))

struct Feature_SET_PRICE {
  enum class EVENT_NAME { set_price };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, set_price)
  EVENT_NAME eventName{};
  // A percentage with two decimals, where 100 means the market price itself.
  Text percent_market = std::nullopt;
  Text product_id = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_SET_PRICE, (), (eventName, percent_market, product_id))

// Shelves stocked and priced; no step of the game sends it.
struct Feature_SET_PRICE_GROUP {
  enum class EVENT_NAME { set_price_group };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, set_price_group)
  EVENT_NAME eventName{};
  Text shelves_stocked = std::nullopt;
  Text shelves_set_price = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_SET_PRICE_GROUP, (), (eventName, shelves_stocked, shelves_set_price))

struct Feature_ORDER_PRODUCT {
  enum class EVENT_NAME { order_product };
  // This order isn't the numbering of the product kinds in the game: kind 0 is _product, which
  // stands third here. Convert through the mapping in TrackOrderProduct, never by a cast.
  enum class PRODUCT_TYPE { NONE, _furnitures, _product, _license };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, order_product)
  BOOST_DESCRIBE_NESTED_ENUM(PRODUCT_TYPE, NONE, _furnitures, _product, _license)
  EVENT_NAME eventName{};
  PRODUCT_TYPE product_type{};
  Text product_id = std::nullopt;
  Text total_value = std::nullopt;
  Text quantity = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_ORDER_PRODUCT, (), (eventName, product_type, product_id, total_value, quantity))

struct Feature_DELIVERY {
  enum class EVENT_NAME { delivery };
  // _default is a delivery that wasn't hurried, _ads one hurried by a reward, _energy one hurried
  // in the other way.
  enum class ACTION_TYPE { NONE, _ads, _default, _energy };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, delivery)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _ads, _default, _energy)
  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  Text product_id = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_DELIVERY, (), (eventName, action_type, product_id))

struct Feature_HARD_CURRENCY {
  enum class EVENT_NAME { hard_currency };
  // The direction is kept here because value carries the amount without its sign.
  enum class ACTION_NAME { NONE, _in, _out };
  enum class ACTION_TYPE { NONE, _action };
  enum class CURRENCY { NONE, _energy };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, hard_currency)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  BOOST_DESCRIBE_NESTED_ENUM(CURRENCY, NONE, _energy)
  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
  ACTION_TYPE action_type{};
  CURRENCY currency{};
  Text placement = std::nullopt;
  // "Rewarded" or "UseEnergy"; the soft currency event uses "Normal" as its second group instead.
  Text group_placement = std::nullopt;
  Text value = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_HARD_CURRENCY, (),
                      (eventName, action_name, action_type, currency, placement, group_placement, value))

struct Feature_SOFT_CURRENCY {
  enum class EVENT_NAME { soft_currency };
  enum class ACTION_NAME { NONE, _in, _out };
  enum class ACTION_TYPE { NONE, _action };
  enum class CURRENCY { NONE, _cash };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, soft_currency)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  BOOST_DESCRIBE_NESTED_ENUM(CURRENCY, NONE, _cash)
  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
  // Stands before action_type here, unlike in Feature_HARD_CURRENCY, so an initializer copied from
  // one record to the other must be reordered to compile.
  Text group_placement = std::nullopt;
  ACTION_TYPE action_type{};
  CURRENCY currency{};
  Text placement = std::nullopt;
  Text value = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_SOFT_CURRENCY, (),
                      (eventName, action_name, group_placement, action_type, currency, placement, value))

// `buy_cabinet` is never set; the containers' value travels as `bu_cabinet`.
struct Feature_SOFT_CURRENCY_END_DAY {
  enum class EVENT_NAME { soft_currency_end_day };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, soft_currency_end_day)
  EVENT_NAME eventName{};
  Text buy_cabinet = std::nullopt;
  // Worth of the goods on display and in the spawned boxes, at package price per item.
  Text buy_product_return = std::nullopt;
  // The cash amount handed to TrackSoftCurrencyEndDay, not reduced by the other sums.
  Text cash_end_day = std::nullopt;
  // Sum of the prices of the unlocked sections.
  Text upgrade_store = std::nullopt;
  Text buy_license = std::nullopt;
  Text bu_cabinet = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_SOFT_CURRENCY_END_DAY, (),
                      (eventName, buy_cabinet, buy_product_return, cash_end_day, upgrade_store, buy_license,
                       bu_cabinet))

struct Feature_SESSION_START {
  // With no other field, the event is logged with an empty parameter list.
  enum class EVENT_NAME { session_start };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, session_start)
  EVENT_NAME eventName{};
};
BOOST_DESCRIBE_STRUCT(Feature_SESSION_START, (), (eventName))

struct Feature_DAY_STATUS {
  enum class EVENT_NAME { day_status };
  // TrackDayStatus chooses by hour: 0 gives _start, 6 gives _start_sell, any other hour
  // _finish_sell.
  enum class ACTION_NAME { NONE, _start, _start_sell, _finish_sell };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, day_status)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _start_sell, _finish_sell)
  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
  Text day_ingame = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_DAY_STATUS, (), (eventName, action_name, day_ingame))

// The enumerations of an ad step have no NONE member, so they are always sent.
struct Feature_Ads_Track {
  // The type is spelled differently from the other records' EVENT_NAME, which has no effect: the
  // walk never reads type names.
  enum class Event_Name { ad_track };
  // A sender must set this and the next two enumerations itself, because a forgotten one isn't
  // dropped but goes out as its first member, here "request".
  enum class ACTION_NAME { request, load, load_fail, show, show_fail, click };
  enum class Ad_Format { inter, reward_ads, banner, open_ads };
  enum class Ad_Platform { ironSource, admob, AppLovin };
  BOOST_DESCRIBE_NESTED_ENUM(Event_Name, ad_track)
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, request, load, load_fail, show, show_fail, click)
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Format, inter, reward_ads, banner, open_ads)
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Platform, ironSource, admob, AppLovin)
  Event_Name eventName{};
  ACTION_NAME action_name{};
  Ad_Format ad_format{};
  Ad_Platform ad_platform{};
  Text ad_source = std::nullopt;
  Text placement = std::nullopt;
  Text status_internet = std::nullopt;
  Text ad_unit_name = std::nullopt;
  Text mediation_error_info = std::nullopt;
  Text network_error_info = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(Feature_Ads_Track, (),
                      (eventName, action_name, ad_format, ad_platform, ad_source, placement, status_internet,
                       ad_unit_name, mediation_error_info, network_error_info))

// A user property: the member's name is the property's name.
enum class USER_PROPERTIES_TYPE { unlock_level, day_process };
// Without this description a property would have no name, and SetUserProperties would skip it.
BOOST_DESCRIBE_ENUM(USER_PROPERTIES_TYPE, unlock_level, day_process)

struct USER_PROPERTIES {
  // SetUserProperties reads by position, so the property must stay first and its value second.
  // TrackUserProperties also initializes the two by position.
  USER_PROPERTIES_TYPE user_properties{};
  Text value = std::nullopt;
};
BOOST_DESCRIBE_STRUCT(USER_PROPERTIES, (), (user_properties, value))

}  // namespace game::Analytics
