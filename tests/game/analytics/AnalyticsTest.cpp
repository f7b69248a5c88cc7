/*
 * Drives the game's analytics and attribution components against the recording ports and compares
 * the names, tokens and parameter text that come out. The analytics tests put the facade and its
 * controller on one node; the dependency check runs in the first frame, so the tests that expect
 * events call Start and then run a frame. The attribution tests set the calendar through the
 * engine clock, or move game time frame by frame, and then read what reached the port.
 */
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/ads/ScriptedPorts.h"
#include "game/analytics/CheckTimePush.h"
#include "game/analytics/TrackerController.h"
#include "game/analytics/TrackerManager.h"
#include "game/analytics/TrackingEvent.h"
#include "game/session/DaysAndSessionsCounter.h"

namespace game::testing {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Start must run before a test touches either pointer, since both are null until then. It installs
// the port before it creates the components that send through it.
class AnalyticsTest : public PortsFixture {
 protected:
  // A sender whose dependency check reports `status`, and the game's facade.
  void Start(services::DependencyStatus status = services::DependencyStatus::Available) {
    analytics = &Install<services::AnalyticsPort>(std::make_unique<RecordingAnalytics>(status));
    engine::Node& node = engine::Node::Create("analytics");
    tracker = &node.AddComponent<TrackerManager>();
    node.AddComponent<Analytics::TrackerController>();
  }

  // Borrowed pointers: the port belongs to the services and the facade to its node.
  RecordingAnalytics* analytics = nullptr;
  TrackerManager* tracker = nullptr;
};

TEST_F(AnalyticsTest, EventsBeforeTheCheckOrAfterItFailedAreDropped) {
  Start();
  tracker->TrackSessionStart();  // before the first frame's check
  Frames(1);
  tracker->TrackSessionStart();
  ASSERT_EQ(analytics->events.size(), 1u) << "the early event is not sent later either";
  EXPECT_TRUE(analytics->events[0].parameters.empty());
}

TEST_F(AnalyticsTest, AFailedCheckSendsNothingForTheRun) {
  Start(services::DependencyStatus::UnavailableMissing);
  // One frame is enough for a passing check, so after two the silence comes from the failed status
  // and not from asking too early.
  Frames(2);
  tracker->TrackEndDay(false);
  EXPECT_TRUE(analytics->events.empty());
  errors += 1;  // "Could not resolve all Firebase dependencies: UnavailableMissing"
}

TEST_F(AnalyticsTest, RecordsSkipUnsetAndNoneFieldsAndNameTheirEvent) {
  Start();
  Frames(1);
  // The text "NONE" counts as unset and the tutorial name is left unset, so the event goes out
  // with a name and no parameters.
  Analytics::Tracker::LogEvent(Analytics::Feature_TUTORIAL{.step = "NONE"});
  Analytics::Tracker::LogEvent(Analytics::Feature_TUTORIAL{.step = "2", .tutorial_name = "Shelves"});
  Analytics::Tracker::LogEvent(Analytics::Feature_THROW_BOX{.placement = "Normal"});
  // An ad step's enumerations have no NONE member: their first members go out too.
  Analytics::Tracker::LogEvent(Analytics::Feature_Ads_Track{});
  ASSERT_EQ(analytics->events.size(), 4u);
  EXPECT_EQ(analytics->events[0].name, "tutorial");
  EXPECT_TRUE(analytics->events[0].parameters.empty());
  EXPECT_EQ(analytics->events[1].parameters, (Parameters{{"step", "2"}, {"tutorial_name", "Shelves"}}));
  EXPECT_EQ(analytics->events[2].parameters, (Parameters{{"placement", "Normal"}}));
  EXPECT_EQ(analytics->events[3].name, "ad_track");
  EXPECT_EQ(analytics->events[3].parameters,
            (Parameters{{"action_name", "request"}, {"ad_format", "inter"}, {"ad_platform", "ironSource"}}));
}

TEST_F(AnalyticsTest, OperationsWriteTheirParametersInOrder) {
  Start();
  Frames(1);
  struct Case {
    std::function<void(TrackerManager&)> call;
    std::string event;
    Parameters parameters;
  };
  // The sign of a currency amount picks the action and is then dropped: -12.5 becomes "_out" with
  // "12.50", while 0 counts as "_in". For soft currency the flag chooses between "Rewarded" and
  // "Normal". Money has two decimals and energy is a whole number. A payment of 10.004 against 10
  // is still "_correct". In the product order, type 2 is "_license", 30 is the total and 1 the
  // quantity.
  const Case cases[] = {
      {[](TrackerManager& t) { t.TrackSoftCurrency(0, "Sell", false); },
       "soft_currency",
       {{"action_name", "_in"},
        {"group_placement", "Normal"},
        {"action_type", "_action"},
        {"currency", "_cash"},
        {"placement", "Sell"},
        {"value", "0.00"}}},
      {[](TrackerManager& t) { t.TrackSoftCurrency(-12.5f, "OrderItems", true); },
       "soft_currency",
       {{"action_name", "_out"},
        {"group_placement", "Rewarded"},
        {"action_type", "_action"},
        {"currency", "_cash"},
        {"placement", "OrderItems"},
        {"value", "12.50"}}},
      {[](TrackerManager& t) { t.TrackHardCurrency(-5, "Delivery", false); },
       "hard_currency",
       {{"action_name", "_out"},
        {"action_type", "_action"},
        {"currency", "_energy"},
        {"placement", "Delivery"},
        {"group_placement", "UseEnergy"},
        {"value", "5"}}},
      {[](TrackerManager& t) { t.TrackCheckout(10.004f, 10); },
       "check_out",
       {{"status", "_correct"}, {"value", "10.00"}}},
      {[](TrackerManager& t) { t.TrackCheckout(12, 10); }, "check_out", {{"status", "_more"}, {"value", "12.00"}}},
      {[](TrackerManager& t) { t.TrackCheckout(9.5f, 10); }, "check_out", {{"status", "_less"}, {"value", "9.50"}}},
      {[](TrackerManager& t) { t.TrackOrderProduct("Vase", 2, 30, 1); },
       "order_product",
       {{"product_type", "_license"}, {"product_id", "Vase"}, {"total_value", "30.00"}, {"quantity", "1"}}},
      {[](TrackerManager& t) { t.TrackTutorial("Shelves", 3); },
       "tutorial",
       {{"step", "3"}, {"tutorial_name", "Shelves"}}},
      {[](TrackerManager& t) { t.TrackLevel(2, true); }, "level_status", {{"level", "2"}, {"action_type", "_start"}}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that index 0 is this case's event and a call that sends two events
    // fails the size check.
    analytics->events.clear();
    c.call(*tracker);
    ASSERT_EQ(analytics->events.size(), 1u) << c.event;
    EXPECT_EQ(analytics->events[0].name, c.event);
    EXPECT_EQ(analytics->events[0].parameters, c.parameters) << c.event;
  }
}

class AttributionTest : public PortsFixture {
 protected:
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const Sent& e : attribution.events) tokens.push_back(e.name);
    return tokens;
  }
  // The clock source is not part of the fixture, so the fixed day has to be taken away or it would
  // carry over into the next test.
  ~AttributionTest() override { engine::clock::SetSource({}); }
  // `count` starts of the game on calendar day `day`, each counted before the milestones are read.
  void StartSessions(int day, int count) {
    // Noon, so that a time zone shift of a few hours stays on the same date. Day 1 gives 86400 *
    // 20001 + 43200 = 1728129600 seconds.
    engine::clock::SetSource([day] { return 86400.0 * (20000 + day) + 12 * 3600; });
    for (int i = 0; i < count; ++i) {
      engine::Node& counter = engine::Node::Create("session counter");
      counter.AddComponent<DaysAndSessionsCounter>();
      engine::Node& node = engine::Node::Create("tracking");
      // The static instance outlives a destroyed node, so it is cleared to make each round begin
      // like a new run of the game.
      TrackingEvent::instance = {};
      node.AddComponent<TrackingEvent>();
      Frames(1);
      engine::Destroy(node);
      engine::Destroy(counter);
      Frames(1);
    }
  }

  // Initialised after the base class constructor, so the port is in place before a test creates a
  // component. The services own it.
  RecordingAttribution& attribution = Install<services::AttributionPort>(std::make_unique<RecordingAttribution>());
};

TEST_F(AttributionTest, SessionMilestonesGoOnceWithinTheFirstWeek) {
  StartSessions(1, 2);
  EXPECT_TRUE(Tokens().empty());
  StartSessions(1, 1);
  EXPECT_EQ(Tokens(), std::vector<std::string>{"x3cfen"}) << "the 3rd start of a day";
  StartSessions(2, 5);
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"x3cfen", "s6tjwa"})) << "the 3rd start of another day sends nothing";
  // One start on each of these days uses up the rest of the first week without reaching a
  // milestone. The 20 starts on day 8 then pass the counts 3, 5 and 20, and the token for 20, not
  // sent before, must stay unsent as well.
  for (int day = 3; day <= 7; ++day) StartSessions(day, 1);
  StartSessions(8, 20);
  EXPECT_EQ(Tokens().size(), 2u) << "nothing from the 8th day of play on";
}

TEST_F(AttributionTest, RewardMilestonesAtTheListedCounts) {
  TrackingEvent& tracking = engine::Node::Create("tracking").AddComponent<TrackingEvent>();
  // The eight events are the first five rewards at indexes 0 to 4, the 10th at 5, one between the
  // 10th and the 20th at 6, and the 20th at 7.
  for (int reward = 1; reward <= 21; ++reward) tracking.CountRewardAds();
  EXPECT_EQ(Tokens().size(), 8u);
  EXPECT_EQ(Tokens()[0], "b3ejwq");
  EXPECT_EQ(Tokens()[5], "o1qgfs") << "the 10th reward; the 6th to 9th send nothing";
  EXPECT_EQ(Tokens()[7], "k8pdhu") << "the 20th; the 21st sends nothing";
}

TEST_F(AttributionTest, EngagementTimeHourlyAndOnPauseInGameTime) {
  constexpr float kQuarter = 0.25f;  // whole seconds in exact steps
  CheckTimePush& push = engine::Node::Create("time").AddComponent<CheckTimePush>();
  // A frame of no length lets the component start without adding time, so the 14400 quarter
  // seconds that follow come to exactly 3600.
  Frames(1, 0);
  Frames(3600 * 4, kQuarter);
  ASSERT_EQ(attribution.events.size(), 1u);
  EXPECT_EQ(attribution.events[0].parameters, (Parameters{{"engagement_time", "3600"}}));
  EXPECT_EQ(push.timeRun, 0) << "and it starts again from 0";
  // These 40 frames are 10 real seconds at a standstill. If they counted, the 3599 seconds after
  // them would cross the hour and send "3600" before the pause.
  world.GetTime().timeScale = 0;
  Frames(40, kQuarter);
  world.GetTime().timeScale = 1;
  Frames(3599 * 4, kQuarter);
  // The pause reports the 3599 seconds and sets the count back to 0, which leaves the quit nothing
  // to report.
  world.SendPause(true);
  world.SendQuit();
  ASSERT_EQ(attribution.events.size(), 2u) << "a quit right after the pause sends nothing more";
  EXPECT_EQ(attribution.events[1].parameters, (Parameters{{"engagement_time", "3599"}}));
  EXPECT_EQ(push.timeRun, 0);
}

}  // namespace
}  // namespace game::testing
