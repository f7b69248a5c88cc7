/*
 * Drives the ads managers through scripted ad services and checks the waits, rewards and tracking
 * events that come out. A test plays the service's part by calling the callbacks held in the
 * mediation and mobile-ads doubles, and runs frames where time has to pass. It then reads the
 * loads those doubles logged, the events the analytics and attribution doubles recorded, and the
 * stored preferences. Load times and the tests' own readings come from one clock, so a back-off
 * wait is a plain subtraction. Tests of the mediation path call Start first; the consent test
 * leaves starting to the consent controller.
 */
#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManagerAdmob.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/ads/ScriptedPorts.h"
#include "game/analytics/TrackerController.h"
#include "game/analytics/TrackingEvent.h"
#include "game/session/RemoteConfigControl.h"
#include "services/local/LocalConsent.h"

namespace game::testing {
namespace {

class AdsManagerTest : public PortsFixture {
 protected:
  void SetUp() override {
    // Both doubles stamp with the fixture's clock, so a logged load time can be compared with
    // Now() in a test.
    mediation.now = mobileAds.now = [this] { return Now(); };
    engine::Node& node = engine::Node::Create("ads");
    ads = &node.AddComponent<AdsManager>();
    admob = &node.AddComponent<AdsManagerAdmob>();
    engine::Node::Create("analytics").AddComponent<Analytics::TrackerController>();
    engine::Node::Create("tracking").AddComponent<TrackingEvent>();
    Frames(1);
  }
  // The mediation service has started and reported itself ready.
  void Start() {
    // The test raises the ready signal itself, after the manager's own start, so the first load's
    // delay counts from a known moment.
    ads->InitMaxSDK();
    mediation.initialized.Invoke();
  }
  services::AdInfo Info(std::string network = "AppLovin", double revenue = 0.004) {
    return {.adUnitIdentifier = "rw",
            .adFormat = "REWARDED",
            .networkName = std::move(network),
            .networkPlacement = "unit-1",
            .placement = "",
            .revenue = revenue};
  }
  int Rewards() const { return rewards_; }
  double WaitAfterFailure();
  // Counts runs instead of setting a flag, so a reward granted twice shows as 2.
  engine::Callback<> Reward() {
    return engine::Callback<>::Function(nullptr, [this] { ++rewards_; });
  }
  std::vector<std::string> AdActions() const {
    std::vector<std::string> actions;
    // The first parameter of an ad_track event is its action_name; a change in the parameter order
    // would break this.
    for (const Sent& e : analytics.Named("ad_track")) actions.push_back(e.parameters[0].second);
    return actions;
  }

  // These initializers run before SetUp, so the doubles are installed by the time the managers are
  // created. Install takes over the double, and the test keeps only a reference.
  ScriptedMediation& mediation = Install<services::MediationPort>(std::make_unique<ScriptedMediation>());
  ScriptedMobileAds& mobileAds = Install<services::MobileAdsPort>(std::make_unique<ScriptedMobileAds>());
  RecordingAnalytics& analytics = Install<services::AnalyticsPort>(std::make_unique<RecordingAnalytics>());
  RecordingAttribution& attribution = Install<services::AttributionPort>(std::make_unique<RecordingAttribution>());
  AdsManager* ads = nullptr;
  AdsManagerAdmob* admob = nullptr;

 private:
  int rewards_ = 0;
};

TEST_F(AdsManagerTest, EachConsentOutcomeStartsTheMediationOnceOrNever) {
  struct Case {
    const char* name;
    services::local::ConsentScript script;
    int answer;  // to the consent form
    bool starts;
    // Counted apart from the mediation: with consent allowed, mobile ads initialize twice while
    // the mediation starts once.
    int mobileAdsStarts;
  };
  // A failed update or form still starts the ads, with one mobile-ads start instead of two; only a
  // refusal keeps everything off.
  const Case cases[] = {
      {"allowed", {}, services::local::LocalConsent::kAllow, true, 2},
      {"refused", {}, services::local::LocalConsent::kRefuse, false, 0},
      {"update error", {.failUpdate = true}, services::local::LocalConsent::kAllow, true, 1},
      {"form error", {.failForm = true}, services::local::LocalConsent::kAllow, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty preferences for each case, so an answer stored by one cannot decide the next.
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    mediation.calls.clear();
    mobileAds.initializations = 0;
    auto dialog = std::make_shared<services::local::ScriptedChoiceDialog>(c.answer);
    // The port has to be in place before the controller below is added, as this case's script and
    // answer reach it only through the port.
    services::Install<services::ConsentPort>(std::make_unique<services::local::LocalConsent>(dialog, c.script));
    engine::Node& node = engine::Node::Create("consent");
    node.AddComponent<GoogleMobileAdsConsentController>();
    Frames(20);
    EXPECT_EQ(mobileAds.initializations, c.mobileAdsStarts);
    // The whole call list is compared, so a second start or an initialize ahead of the key fails
    // as well.
    std::vector<std::string> started =
        c.starts ? std::vector<std::string>{"key", "initialize"} : std::vector<std::string>{};
    EXPECT_EQ(mediation.calls, started) << "the mediation service starts once, after consent";
    EXPECT_EQ(mobileAds.appOpenLoads.size(), c.starts ? 1u : 0u);
    engine::Destroy(node);
    // The doubles outlive the case, so the log is emptied for the next count to begin at 0.
    mobileAds.appOpenLoads.clear();
    Frames(1);
  }
}

// The seconds from a load failure to the next load.
double AdsManagerTest::WaitAfterFailure() {
  // Counted before the failure is reported, so that the reload is recognised as the entry that
  // makes the list longer. If none comes, the result is -1, which matches no expected wait.
  size_t loads = mediation.rewardedLoads.size();
  double failed = Now();
  mediation.rewarded.loadFailed("rw", {204, "No Fill", "no ad"});
  if (!RunUntil([&] { return mediation.rewardedLoads.size() > loads; })) return -1;
  return mediation.rewardedLoads.back() - failed;
}

TEST_F(AdsManagerTest, RewardedLoadFailuresBackOffUpTo64SecondsAndASuccessResets) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return mediation.rewardedLoads.size() == 1; }));
  EXPECT_NEAR(mediation.rewardedLoads[0], 1, kFrameSeconds * 1.5) << "the first load a second after the start";
  // The wait doubles with each failure in a row and stays at 64 from the sixth on. The tolerance
  // of a frame and a half allows for loads that start on a frame.
  for (double expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(WaitAfterFailure(), expected, kFrameSeconds * 1.5);
  mediation.rewarded.loaded("rw", Info());
  EXPECT_NEAR(WaitAfterFailure(), 2, kFrameSeconds * 1.5);
  EXPECT_EQ(AdActions().front(), "request");
  EXPECT_EQ(AdActions().back(), "request");
}

TEST_F(AdsManagerTest, AppOpenFailuresWait2Then4Then6ForEveryLaterOne) {
  admob->LoadAppOpenAd();
  std::vector<double> waits;
  for (int failure = 0; failure < 4; ++failure) {
    if (failure == 3) {  // a success in between does not reset the count
      mobileAds.pendingLoad({.ad = services::AppOpenAd{"ao", "r1"}, .error = {}});
      Frames(1);
      // The success used up the pending load, so a new one is requested for the fourth failure to
      // answer.
      admob->LoadAppOpenAd();
    }
    size_t loads = mobileAds.appOpenLoads.size();
    double failed = Now();
    mobileAds.pendingLoad({.ad = std::nullopt, .error = {3, "No fill."}});
    ASSERT_TRUE(RunUntil([&] { return mobileAds.appOpenLoads.size() > loads; }));
    waits.push_back(mobileAds.appOpenLoads.back() - failed);
  }
  // Two seconds per failure, capped at three failures: the fourth waits 6 again, where a reset by
  // the success would have given 2.
  std::vector<double> expected{2, 4, 6, 6};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(waits[i], expected[i], kFrameSeconds * 2.5) << i;
  // The ad delivered before the fourth failure is still held after it.
  EXPECT_TRUE(admob->appOpenAd.has_value());
  AdsManagerAdmob::ShowAppOpenAd({}, "");  // as the loading screen ends: nothing happens
}

TEST_F(AdsManagerTest, AWatchedVideoRewardsOnceAfterAMomentOfRealTimeEvenWhenPaused) {
  Start();
  mediation.rewardedReady = true;
  // Scaled time stands still, so the reward can only arrive by a real-time wait.
  world.GetTime().timeScale = 0;
  AdsManager::ShowRewardVideo(Reward(), "RW_FreeCash");
  mediation.rewarded.displayed("rw", Info());
  mediation.rewarded.rewardReceived("rw", Info());
  Frames(2);
  EXPECT_EQ(Rewards(), 0) << "not before 0.3 s of real time";
  Frames(3);
  EXPECT_EQ(Rewards(), 1);
  mediation.rewarded.rewardReceived("rw", Info());  // no callback pending any more
  mediation.rewarded.hidden("rw", Info());
  Frames(5);
  EXPECT_EQ(Rewards(), 1);
  int succeeded = 0;
  for (const Sent& e : attribution.events)
    if (e.name == "mq3rtz" && e.parameters[1].second == "_succeed") ++succeeded;
  EXPECT_EQ(succeeded, 3) << "two for the video with a callback, one for the reward without";
  EXPECT_EQ(attribution.events.front().name, "b3ejwq") << "the first reward of the installation";
  // Counts both reward reports, including the one that had no callback to run.
  EXPECT_EQ(engine::prefs::GetInt("reward_ads_"), 2);
}

TEST_F(AdsManagerTest, AVideoClosedEarlyOrNotReadyGrantsNothing) {
  Start();
  AdsManager::ShowRewardVideo(Reward(), "RW_FreeEnergy");  // none loaded
  mediation.rewardedReady = true;
  AdsManager::ShowRewardVideo(Reward(), "RW_FreeEnergy");
  mediation.rewarded.displayed("rw", Info());
  mediation.rewarded.hidden("rw", Info());
  // Far more than the five frames that were enough for a reward in the test above.
  Frames(20);
  EXPECT_EQ(Rewards(), 0);
  std::vector<Sent> tracks = analytics.Named("ad_track");
  ASSERT_FALSE(tracks.empty());
  // The first event belongs to the call made while no video was ready.
  const Sent& notReady = tracks.front();
  EXPECT_EQ(notReady.parameters,
            (std::vector<std::pair<std::string, std::string>>{{"action_name", "show_fail"},
                                                              {"ad_format", "reward_ads"},
                                                              {"ad_platform", "AppLovin"},
                                                              {"placement", "RW_FreeEnergy"},
                                                              {"status_internet", "1"},
                                                              {"network_error_info", "ad_not_ready"}}));
  EXPECT_EQ(attribution.events.front().parameters[2], (std::pair<std::string, std::string>{"status_internet", "_yes"}));
  errors += 1;  // the toast of the missing video is logged as an error
}

TEST_F(AdsManagerTest, RevenueCrossesTheThresholdAndOnlyBiddingUnitsOfTheListedNetworksCount) {
  Start();
  // The payments add up to 0.004, 0.008 and 0.012. The single event carries 0.012, so it was sent
  // at the third; the cache then returns to 0 while the running total stays.
  for (int i = 0; i < 3; ++i) mediation.rewarded.revenuePaid("rw", Info("AppLovin", 0.004));
  ASSERT_EQ(analytics.Named("ad_revenue_with_threshold").size(), 1u);
  EXPECT_NEAR(std::stod(analytics.Named("ad_revenue_with_threshold")[0].parameters[1].second), 0.012, 1e-6);
  EXPECT_EQ(engine::prefs::GetFloat("TaichiTroasCache"), 0);
  EXPECT_NEAR(engine::prefs::GetFloat("Total_Revenue"), 0.012, 1e-6);
  EXPECT_EQ(analytics.Named("ad_impression").size(), 3u);

  // Neither the unit "rw" nor the placement "unit-1" from Info is on this list, so the AdMob
  // payment adds a paid_ad_impression but no ad_impression.
  RemoteConfigControl::IdsAdmobBidding = {"bidding-unit"};
  mediation.rewarded.revenuePaid("rw", Info("AdMob", 0.001));
  EXPECT_EQ(analytics.Named("paid_ad_impression").size(), 4u);
  // Compared as text, so the expected value uses the same float factor 0.8f; a double 0.8 could
  // print different digits.
  EXPECT_EQ(analytics.Named("paid_ad_impression_80").back().parameters[5].second, fmt::format("{}", 0.001 * 0.8f));
  EXPECT_EQ(analytics.Named("ad_impression").size(), 3u) << "AdMob outside the bidding list";
  // The list is static and would carry over into later tests.
  RemoteConfigControl::IdsAdmobBidding.clear();
  EXPECT_EQ(attribution.revenues.size(), 4u);
  EXPECT_EQ(attribution.revenues.back().source, "applovin_max_sdk");
}

TEST_F(AdsManagerTest, TheInterstitialSlotRunsItsCallbackAtOnce) {
  bool ran = false;
  AdsManager::ShowAdUnit(engine::Callback<>::Function(nullptr, [&] { ran = true; }), "FA_LeavePC");
  // No frame runs in between, so the callback has to run inside the call itself.
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace game::testing
