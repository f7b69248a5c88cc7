/*
 * Checks what the factories of the tracking records fill in, how setters and copies relate, and
 * what tracking a record leaves in the queue. Records are read back from the channel's class-wide
 * queue by position and exact type. That queue outlives a test, so the fixture empties it before
 * and after each one. No channel component is created here, so whatever is queued stays there to
 * be inspected.
 */
#include <gmock/gmock.h>

#include <boost/describe.hpp>

#include "TrackingTestSupport.h"
#include "engine/scene/World.h"
#include "orvane/core/TempDevice.h"
#include "orvane/tracking/EventRecords.h"
#include "orvane/tracking/ProgressEvents.h"

namespace Orvane::Tracking {
namespace {

using ::testing::ElementsAre;

class EventRecordsTest : public ::testing::Test {
 protected:
  EventRecordsTest() { FirebaseTrackingProbe::Reset(); }
  ~EventRecordsTest() override { FirebaseTrackingProbe::Reset(); }
  template <class Record>
  Record Queued(size_t i) {
    // Gives a copy of the queued record. A missing entry throws from at and a record of another
    // type throws from any_cast, so a wrong queue fails the test instead of yielding a stray
    // value.
    return std::any_cast<Record>(FirebaseTrackingProbe::State().pendingEventObjects.at(i));
  }
};

TEST_F(EventRecordsTest, AmountsGoInAtOneAndOutBelowAsTheirMagnitude) {
  struct Case {
    int value;
    InOutAction action;
    const char* text;
  };
  // The direction carries the sign and the text only the magnitude: -5 becomes out with "5". The
  // boundary lies between 1 and 0, so a zero amount counts as out.
  for (Case c : {Case{1, InOutAction::_in, "1"}, {0, InOutAction::_out, "0"}, {-5, InOutAction::_out, "5"}}) {
    Event_BOOSTER_TRACK booster = Event_BOOSTER_TRACK::Create("magnet", c.value);
    EXPECT_EQ(booster.action_name, c.action);
    EXPECT_EQ(booster.value, c.text);
    EXPECT_EQ(booster.action_type, ActionType::_action);
    EXPECT_EQ(Event_SOFT_CURRENCY::Create("coin", c.value).action_name, c.action);
  }
}

TEST_F(EventRecordsTest, FactoriesOverwriteTheClassRecordAndSettersChangeOnlyTheirCopy) {
  Event_HARD_CURRENCY first = Event_HARD_CURRENCY::Create("gem", 3);
  Event_HARD_CURRENCY placed = first.SetPlacement("shop").SetGroupPlacement("daily");
  EXPECT_EQ(placed.placement, "shop");
  EXPECT_EQ(placed.group_placement, "daily");
  // The setter writes to the object it is called on as well, so first has the placement and not
  // just the value the chain returned.
  EXPECT_EQ(first.placement, "shop");
  Event_HARD_CURRENCY again = Event_HARD_CURRENCY::Create("gem", -1);
  // Each Create starts over: the placement set on the earlier record does not leak into the new
  // one, and the earlier copy keeps its own value "3".
  EXPECT_FALSE(again.placement);
  EXPECT_EQ(first.value, "3");

  first.Track();
  // A change after Track must not reach the queue. Track stored a copy, so entry 0 still says
  // "shop".
  first.SetPlacement("later");
  EXPECT_EQ(Queued<Event_HARD_CURRENCY>(0).placement, "shop");
  EXPECT_TRUE(FirebaseTrackingProbe::State().flagEventObjects);
}

TEST_F(EventRecordsTest, LevelRecordsFillTheirFactorysCombination) {
  Event_LEVEL_TRACK surrender = Event_LEVEL_TRACK::CreateSurrenderEvent(3, "bored");
  EXPECT_EQ(surrender.action_type, Event_LEVEL_TRACK::ACTION_TYPE::_end);
  EXPECT_EQ(surrender.action_name, Event_LEVEL_TRACK::ACTION_NAME::_surrender);
  EXPECT_EQ(surrender.result, Event_LEVEL_TRACK::RESULT::_lose);
  EXPECT_EQ(surrender.level, "3");
  EXPECT_EQ(surrender.lose_reason, "bored");

  Event_LEVEL_TRACK win = Event_LEVEL_TRACK::CreateWinEvent(4).SetIsUseBooster(true).SetIsViewAds(true).SetStep(2);
  EXPECT_EQ(static_cast<int>(win.is_use_booster), 1);
  // The two flags number their yes differently: 1 for the booster, 2 for the ads, although the ads
  // enumerator is named _1. Casting a bool to the ads enum would therefore miss it; the name and
  // the number have to be kept apart.
  EXPECT_EQ(static_cast<int>(win.is_view_ads), 2);
  EXPECT_STREQ(boost::describe::enum_to_string(win.is_view_ads, nullptr), "_1");
  EXPECT_EQ(win.step, "2");
  EXPECT_FALSE(Event_LEVEL_TRACK::CreateReviveEvent(4).lose_reason);
}

TEST_F(EventRecordsTest, ARecordWalksAsItsEventNameAndParameters) {
  Event_UI_TRACK click = Event_UI_TRACK::Create("shop", "buy");
  std::vector<std::string> names;
  // Boost.Describe visits the members in the order they are described, and ElementsAre compares
  // that order too. Moving, adding or renaming a described member changes what is walked and fails
  // here.
  boost::mp11::mp_for_each<boost::describe::describe_members<Event_UI_TRACK, boost::describe::mod_public>>(
      [&](auto member) { names.emplace_back(member.name); });
  EXPECT_THAT(names, ElementsAre("eventName", "action_type", "action_name", "placement", "button_name"));
  EXPECT_STREQ(boost::describe::enum_to_string(click.eventName, nullptr), "ui_track");
  EXPECT_STREQ(boost::describe::enum_to_string(click.action_name, nullptr), "_click");
}

TEST_F(EventRecordsTest, LoadingEndsMeasureWholeSecondsFromTheStart) {
  engine::World world;
  // An end with no start before it is still queued, as entry 0 with the duration "0".
  Event_LOADING_SCREEN::TrackEventEndLoading();
  world.RunFrame(1.0f);
  Event_LOADING_SCREEN::TrackEventStartLoading();
  world.RunFrame(2.9f);
  Event_LOADING_SCREEN::TrackEventEndLoading();
  // Both ends measure from the same start, since an end does not clear it. The 2.9 seconds are cut
  // down to "2" and not rounded to "3".
  Event_LOADING_SCREEN::TrackEventEndLoading();
  EXPECT_EQ(Queued<Event_LOADING_SCREEN>(0).duration, "0");
  EXPECT_EQ(Queued<Event_LOADING_SCREEN>(1).action_name, Event_LOADING_SCREEN::ACTION_NAME::_start);
  EXPECT_FALSE(Queued<Event_LOADING_SCREEN>(1).duration);
  EXPECT_EQ(Queued<Event_LOADING_SCREEN>(2).duration, "2");
  EXPECT_EQ(Queued<Event_LOADING_SCREEN>(3).duration, "2");
}

TEST_F(EventRecordsTest, AnAdRecordCarriesTheInternetStatus) {
  Orvane::testing::TempDeviceScope scope;
  scope.Device().reachability = engine::NetworkReachability::NotReachable;
  using Ad = Event_AD_TRACK;
  EXPECT_EQ(Ad::Create(Ad::Ad_Platform::_applovin, Ad::Ad_Format::_reward_ads, Ad::ACTION_NAME::_show).status_internet,
            "0");
  // The status is read when a record is created, so the device has to change before the next
  // Create: unreachable gives "0", the carrier network "1".
  scope.Device().reachability = engine::NetworkReachability::ViaCarrierDataNetwork;
  Ad ad = Ad::Create(Ad::Ad_Platform::_applovin, Ad::Ad_Format::_reward_ads, Ad::ACTION_NAME::_show);
  EXPECT_EQ(ad.status_internet, "1");
  EXPECT_FALSE(ad.placement);
  EXPECT_EQ(ad.SetAdUnitName("unit").SetPlacement("revive").ad_unit_name, "unit");
}

}  // namespace
}  // namespace Orvane::Tracking
