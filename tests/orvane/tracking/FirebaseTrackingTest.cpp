/*
 * Drives the analytics channel through its queues: static calls put records, events and user
 * properties into class-wide state, and a FirebaseTracking component in a running world hands them
 * over frame by frame once that state says it is initialised. The probe reads and sets the state
 * and calls the channel's inner methods directly. Other tests cover what fills the queues, such as
 * impressions, the internet watch and device facts, and the settings, tracking assets and
 * attribution component beside the channel.
 */
#include <gmock/gmock.h>

#include "TrackingTestSupport.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "orvane/core/TempDevice.h"
#include "orvane/scriptable/ScriptableFixture.h"
#include "orvane/tracking/AdjustTracking.h"
#include "orvane/tracking/FirebaseTracking.h"
#include "orvane/tracking/ProgressEvents.h"
#include "orvane/tracking/ScriptableTracking.h"

namespace Orvane::Tracking {
namespace {

using ::testing::ElementsAre;
using Probe = FirebaseTrackingProbe;

class FirebaseTrackingTest : public ::testing::Test {
 protected:
  // The queues are static and would carry over between tests, so they are emptied on both sides.
  // The memory backend does the same for the stored counters and settings. The world is a member
  // and already built when the routines are installed on it.
  FirebaseTrackingTest() {
    Probe::Reset();
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    engine::routines::Install(world);
  }
  ~FirebaseTrackingTest() override { Probe::Reset(); }
  // The node begins as a child of another one, so a test can see the channel detach itself and
  // become a root when it starts.
  FirebaseTracking& NewChannel() {
    engine::Node& parent = engine::Node::Create("services");
    return engine::Node::Create("firebase", &parent.GetTransform()).AddComponent<FirebaseTracking>();
  }
  // Puts one item in each of the three queues, a record, an event and a user property, so Queued()
  // gives 3 afterwards.
  void QueueOneOfEach() {
    Event_UI_TRACK::Create("shop", "buy").Track();
    FirebaseTracking::LogEvent("opened");
    FirebaseTracking::SetUserPropertyLevel(3);
  }
  size_t Queued() const {
    auto& s = Probe::State();
    return s.pendingEventObjects.size() + s.pendingEvents.size() + s.pendingUserProperties.size();
  }

  testing::TempDeviceScope device;
  engine::World world;
};

TEST_F(FirebaseTrackingTest, NothingLeavesTheQueuesWhileTheServiceIsNotInitialised) {
  FirebaseTracking& channel = NewChannel();
  QueueOneOfEach();
  for (int i = 0; i < 5; ++i) world.RunFrame(0.1f);
  EXPECT_FALSE(FirebaseTracking::IsInitialized());
  EXPECT_EQ(Queued(), 3u);
  // Started, it lives on as a root that survives scene changes.
  EXPECT_EQ(channel.GetNode().Parent(), nullptr);
  EXPECT_EQ(&channel.GetNode().GetScene(), &world.PersistentScene());
}

TEST_F(FirebaseTrackingTest, AnInitialisedChannelHandsOverOneItemAFrameInOrder) {
  NewChannel();
  QueueOneOfEach();
  auto& s = Probe::State();
  // From here each frame takes a single item, records first, then events, then properties, so the
  // total falls from 3 to 2, 1 and 0.
  s.initialized = true;
  world.RunFrame(0.1f);
  EXPECT_TRUE(s.pendingEventObjects.empty());
  EXPECT_EQ(Queued(), 2u);
  world.RunFrame(0.1f);
  EXPECT_FALSE(s.flagEventObjects);
  EXPECT_TRUE(s.pendingEvents.empty());
  world.RunFrame(0.1f);
  EXPECT_FALSE(s.flagEvent);
  EXPECT_EQ(Queued(), 0u);
  // A flag can outlast its queue by a frame: the third frame takes the last property but leaves
  // the flag set, and the fourth finds nothing left and clears it.
  EXPECT_TRUE(s.flagUserProperties);
  world.RunFrame(0.1f);
  EXPECT_FALSE(s.flagUserProperties);
}

TEST_F(FirebaseTrackingTest, ImpressionsAreCountedInThePreferenceStore) {
  // The format name is case-sensitive. Lower-case "reward" neither queues nor counts, so the first
  // "Reward" below is number 1.
  FirebaseTracking::OnAdImpression("reward");
  EXPECT_EQ(Queued(), 0u);
  FirebaseTracking::OnAdImpression("Reward");
  FirebaseTracking::OnAdImpression("Reward");
  FirebaseTracking::OnAdImpression("Interstitial");
  EXPECT_THAT(Probe::Properties(),
              ElementsAre("monet_reward_impression=1", "monet_reward_impression=2", "monet_inter_impression=1"));
  EXPECT_EQ(engine::prefs::GetInt("Tracking_RewardImpressionCount"), 2);
}

TEST_F(FirebaseTrackingTest, TheInternetWatchQueuesAtItsStartAndOnEveryChange) {
  FirebaseTracking& channel = NewChannel();
  (void)engine::StartRoutine(channel, Probe::InternetWatch(channel));
  // In 25 seconds without a change only the first status is queued, so the loop compares with the
  // last one and does not report on each pass. After the change, ten seconds are enough for it to
  // notice.
  for (int i = 0; i < 25; ++i) world.RunFrame(1.0f);
  EXPECT_THAT(Probe::Properties(), ElementsAre("status_internet=_1"));
  device.Device().reachability = engine::NetworkReachability::NotReachable;
  for (int i = 0; i < 10; ++i) world.RunFrame(1.0f);
  EXPECT_THAT(Probe::Properties(), ElementsAre("status_internet=_1", "status_internet=_0"));
}

TEST_F(FirebaseTrackingTest, TheDeviceFactsAreQueuedInOrder) {
  Probe::DeviceInfo(NewChannel());
  std::vector<std::string> facts = Probe::Properties();
  ASSERT_EQ(facts.size(), 4u);
  EXPECT_EQ(facts[0], "device_ram=4096");
  EXPECT_EQ(facts[1], "device_chip=");
  EXPECT_EQ(facts[2], "device_dpi=0");
  // rfind from position 0 can match only at the very start, so this is a prefix test that leaves
  // the capacity itself open.
  EXPECT_EQ(facts[3].rfind("device_capacity=", 0), 0u);
}

TEST_F(FirebaseTrackingTest, TheRevenueSettingsAreReadFromThePreferenceStore) {
  Probe::ParseRevenueConfig();
  // With nothing stored the threshold falls back to 0.01 and the list is empty.
  EXPECT_FLOAT_EQ(Probe::State().taichiThreshHold, 0.01f);
  EXPECT_TRUE(Probe::State().appidsAdmob.empty());
  FirebaseTracking::SetPrefTaichiThreshHole("many");
  FirebaseTracking::SetPrefAppidsAdmob(" app-1 | app-2||app-3 ");
  Probe::ParseRevenueConfig();
  // Stored text that is no number gives 0, not the 0.01 used when nothing is stored. The list is
  // cut at each bar and its parts are trimmed, but the empty part between two bars stays, so three
  // ids give four entries.
  EXPECT_EQ(Probe::State().taichiThreshHold, 0);
  EXPECT_THAT(Probe::State().appidsAdmob, ElementsAre("app-1", "app-2", "", "app-3"));
}

TEST_F(FirebaseTrackingTest, TrackingAssetsDeliverNothing) {
  ScriptableTrackingNoParam pair;
  // Tracks first with neither event set, which must be harmless, and again below with both.
  pair.Track();
  ScriptableTrackingFirebaseNoParam firebase;
  ScriptableTrackingAdjustNoParam adjust;
  pair.scriptableTrackingFirebaseNoParamEvent = &firebase;
  pair.scriptableTrackingAdjustNoParamEvent = &adjust;
  pair.Track();
  ScriptableTrackingFirebaseTwoParam two;
  two.Track("a", "b");
  // An asset with two parameters refuses the call without them by throwing, rather than sending
  // empty ones.
  EXPECT_THROW(two.Track(), engine::NotSupportedError);
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(FirebaseTrackingTest, TheDebugLogIsOnUnlessItsSwitchIsOff) {
  testing::LogLines log;
  FirebaseTracking& channel = NewChannel();
  Probe::DebugLog(channel, "ready");
  // With no switch asset the log is on, as "ready" showed. A new BoolVariable holds false, so from
  // here "quiet" is dropped.
  Scriptable::BoolVariable off;
  channel.isEnableDebug = &off;
  Probe::DebugLog(channel, "quiet");
  EXPECT_THAT(log.lines, ElementsAre("<color=#f75369>[Tracking]</color> ready"));
}

TEST_F(FirebaseTrackingTest, TheAttributionTokenComesFromItsSettingsAsset) {
  engine::types::Register<AdjustConfig>();
  // A plain try is used because the message is checked too; ADD_FAILURE catches the case where
  // nothing is thrown.
  try {
    (void)AdjustConfig::AppToken();
    ADD_FAILURE() << "a token without settings";
  } catch (const engine::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(),
                 "Scriptable setting for Orvane::Tracking::AdjustConfig must be create before run!. "
                 "Please find and setup it in Master window!");
  }
  // Creating the asset in the store is enough for the next lookup, so the failure above must not
  // be remembered.
  engine::assets::Store().Create<AdjustConfig>("AdjustConfig").appTokenAndroid = "abc123";
  EXPECT_EQ(AdjustConfig::AppToken(), "abc123");

  AdjustTracking& adjust =
      engine::Node::Create("adjust", &engine::Node::Create("services").GetTransform()).AddComponent<AdjustTracking>();
  world.RunFrame(0.1f);
  EXPECT_EQ(&adjust.GetNode().GetScene(), &world.PersistentScene());
}

}  // namespace
}  // namespace Orvane::Tracking
