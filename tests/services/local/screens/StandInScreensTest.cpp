#include "engine/storage/Preferences.h"
#include "engine/ui/UiTestSupport.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalMediation.h"
#include "services/local/screens/AdCardScreen.h"
#include "services/local/screens/DialogScreen.h"
#include "services/local/screens/StandInScreens.h"
#include "services/local/screens/ToastScreen.h"

namespace services::local {
namespace {

constexpr const char* kUnit = "4d8a2f6b1c9e0735";
constexpr int kFramesPerSecond = 60;

class StandInScreensTest : public engine::testing::UiTest {
 protected:
  StandInScreensTest() {
    // A fresh store in memory for each test keeps a consent answer from reaching the next test.
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    views = BuildStandInScreens();
    Frame();
  }
  void Seconds(float seconds) {
    // The cast drops a part of a frame: 0.2 seconds run 12 frames and 16 seconds run 960.
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) Frame();
  }
  // Taps the middle of the named node of the overlay, as a finger would.
  void TapOn(std::string_view name) {
    engine::Node* node = nullptr;
    // The first active node with the name wins; once node is set, later matches in this or another
    // root leave it alone. Inactive nodes are passed over, so a button of a hidden screen is not
    // tapped by mistake.
    for (engine::Node* root : world.PersistentScene().Roots())
      root->Walk([&](engine::Node& n) { node = !node && n.Name() == name && n.ActiveInHierarchy() ? &n : node; });
    ASSERT_TRUE(node) << name;
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle. The cast is
    // unchecked: the named node must have a RectTransform.
    auto corners = static_cast<engine::RectTransform&>(node->GetTransform()).WorldCorners();
    Tap(0, engine::Vec2(corners[0] + corners[2]) * 0.5f);
  }
  template <class Screen>
  Screen& Find() {
    // Dereferences the result at once, so the screen must already have been built.
    return *world.FindFirst<Screen>(true);
  }

  StandInViews views;
};

TEST_F(StandInScreensTest, RewardedCardPaysOnlyWhenItsCloseButtonIsTappedAfterTheEnd) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    // A new service for each pass starts without an ad, while the card screen is shared and has to
    // open again after it was closed.
    LocalMediation mediation({.startSeconds = 0.1f, .loadSeconds = 0.1f, .rewardedSeconds = 15}, views.adCard);
    int rewards = 0, hidden = 0;
    mediation.rewarded.rewardReceived +=
        engine::Callback<const std::string&, const AdInfo&>::Function(nullptr, [&](auto&, auto&) { ++rewards; });
    mediation.rewarded.hidden +=
        engine::Callback<const std::string&, const AdInfo&>::Function(nullptr, [&](auto&, auto&) { ++hidden; });
    mediation.Initialize();
    Seconds(0.2f);
    mediation.LoadRewardedAd(kUnit);
    Seconds(0.2f);
    mediation.ShowRewardedAd(kUnit, "RW_FreeCash");
    // 16 seconds pass the 15 of the ad, 5 do not; in both passes the card must still be open
    // afterwards.
    Seconds(watched ? 16 : 5);
    EXPECT_TRUE(Find<AdCardScreen>().IsShowing()) << "the card waits for its close button";
    TapOn("Close");
    // The callbacks come in a later frame than the tap, so the counts are read only after these
    // frames.
    Seconds(0.2f);
    EXPECT_FALSE(Find<AdCardScreen>().IsShowing());
    EXPECT_EQ(rewards, watched ? 1 : 0);
    EXPECT_EQ(hidden, 1);
  }
}

TEST_F(StandInScreensTest, ConsentDialogTakesTheTappedAnswer) {
  LocalConsent consent(views.dialog);
  auto update = consent.RequestConsentInfoUpdate();
  // The form may only be asked for once the update is through, which this one frame allows.
  Frame();
  auto form = consent.LoadAndShowConsentFormIfRequired();
  Frame();
  ASSERT_TRUE(Find<DialogScreen>().IsShowing());
  EXPECT_FALSE(form.IsCompleted()) << "the form waits for an answer";
  TapOn("Answer 2");
  EXPECT_TRUE(form.IsCompleted());
  EXPECT_FALSE(Find<DialogScreen>().IsShowing());
  EXPECT_FALSE(consent.CanRequestAds()) << "the second answer refuses";
}

TEST_F(StandInScreensTest, ToastGoesAfterItsRealSecondsAndLetsTapsThrough) {
  // Stops the game's scaled time, so the toast can only go away by counting real seconds, as a
  // message over a paused game must.
  world.GetTime().timeScale = 0;
  views.toast->Show("No internet connection!", 2);
  Frame();
  ToastScreen& toast = Find<ToastScreen>();
  EXPECT_TRUE(toast.IsShowing());
  EXPECT_EQ(toast.Message(), "No internet connection!");
  // The finger stays down for a frame while the toast shows; the interface must not claim it, or
  // the toast would block the game beneath.
  input.PointerDown(1, {960, 180});
  Frame();
  EXPECT_FALSE(engine::EventSystem::Get().IsPointerOverInterface(1));
  input.PointerUp(1, {960, 180});
  Seconds(2.1f);
  EXPECT_FALSE(toast.IsShowing());
}

}  // namespace
}  // namespace services::local
