/*
 * Checks the order and number of callbacks that LocalMediation raises for rewarded ads, from the
 * start of the service to the closing of the card. Listen subscribes to the events and appends a
 * word to one shared list for each, and the tests compare that list as a whole, so an extra,
 * missing or misplaced callback shows. StartAndLoad brings the service to the point where an ad
 * can be shown. Without a view an ad runs to its end and hides by itself; with HeldCardView it
 * waits for the test to close it.
 */
#include "services/ServicesFixture.h"
#include "services/local/LocalMediation.h"

namespace services::local {
namespace {

constexpr const char* kUnit = "4d8a2f6b1c9e0735";
// The tests count frames against these lengths, so a change of rewardedSeconds also changes the
// expected captions and frame counts below.
constexpr LocalMediation::Options kOptions{.startSeconds = 0.5f, .loadSeconds = 1, .rewardedSeconds = 15};

// Keeps the card as a view does, so that the test can press its buttons.
class HeldCardView final : public AdCardView {
 public:
  void Open(std::shared_ptr<AdCard> opened) override { card = std::move(opened); }
  std::shared_ptr<AdCard> card;
};

class LocalMediationTest : public ServicesFixture {
 protected:
  // Records every rewarded callback by name, with the revenue of the paid ones.
  void Listen(LocalMediation& mediation) {
    // Builds a handler that carries its own word, since the loaded, displayed, revenue, reward and
    // hidden events share one signature; the two failure events have others and get their own
    // lambdas.
    auto record = [this](const char* name) {
      return engine::Callback<const std::string&, const AdInfo&>::Function(nullptr, [this, name](auto&, auto& info) {
        calls.emplace_back(name);
        // Only the paid callback may set the revenue, so that a later callback does not overwrite
        // the amount under test.
        if (calls.back() == "revenue") revenue = info.revenue;
      });
    };
    mediation.initialized += engine::Callback<>::Function(nullptr, [this] { calls.emplace_back("initialized"); });
    mediation.rewarded.loaded += record("loaded");
    mediation.rewarded.displayed += record("displayed");
    mediation.rewarded.revenuePaid += record("revenue");
    mediation.rewarded.rewardReceived += record("reward");
    mediation.rewarded.hidden += record("hidden");
    mediation.rewarded.loadFailed += engine::Callback<const std::string&, const AdError&>::Function(
        nullptr, [this](auto&, const AdError& error) { calls.push_back("load failed " + std::to_string(error.code)); });
    mediation.rewarded.displayFailed += engine::Callback<const std::string&, const AdError&, const AdInfo&>::Function(
        nullptr,
        [this](auto&, const AdError& error, auto&) { calls.push_back("show failed " + std::to_string(error.code)); });
  }
  // Starts the service and loads one rewarded ad.
  void StartAndLoad(LocalMediation& mediation) {
    Listen(mediation);
    mediation.SetSdkKey("key");
    mediation.Initialize();
    // An ASSERT in a helper returns from the helper alone; the calling test runs on after such a
    // failure.
    ASSERT_TRUE(RunUntil([&] { return Called("initialized"); }));
    mediation.LoadRewardedAd(kUnit);
    ASSERT_TRUE(RunUntil([&] { return mediation.IsRewardedAdReady(kUnit); }));
  }
  // Searches all calls since the list was last cleared, so it cannot tell a second "loaded" from
  // the first.
  bool Called(std::string_view name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }

  std::vector<std::string> calls;
  double revenue = 0;
};

TEST_F(LocalMediationTest, RewardedAdWatchedToItsEndGrantsOnce) {
  LocalMediation mediation(kOptions, nullptr);
  StartAndLoad(mediation);
  mediation.ShowRewardedAd(kUnit, "RW_FreeCash");
  EXPECT_FALSE(Called("displayed")) << "callbacks come in a later frame";
  EXPECT_FALSE(mediation.IsRewardedAdReady(kUnit)) << "a shown ad is used up";
  mediation.LoadRewardedAd(kUnit);  // the next one loads while this one plays
  // A frame is a tenth of a second here: 140 frames make 14 seconds, one short of the reward. The
  // load started above takes 1 second, which is why the second "loaded" stands before "reward" in
  // the list.
  Frames(14 * 10);
  EXPECT_FALSE(Called("reward")) << "14 of 15 seconds";
  ASSERT_TRUE(RunUntil([&] { return Called("hidden"); }));
  // Five more seconds give a repeated reward or hidden callback time to turn up before the list is
  // compared.
  Frames(50);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"initialized", "loaded", "displayed", "revenue", "loaded", "reward", "hidden"}));
  EXPECT_GT(revenue, 0);
  EXPECT_LT(revenue, 0.1);
  EXPECT_TRUE(mediation.IsRewardedAdReady(kUnit));
}

// With a view, the card stays until its close button, and rewards only when it was watched to its end.
TEST_F(LocalMediationTest, RewardedAdClosedEarlyGrantsNothingAndWatchedGrantsOnce) {
  struct Case {
    int frames;
    const char* caption;
    std::vector<std::string> calls;
  };
  // 100 frames are 10 of the 15 seconds, so the caption still counts 5; 200 frames are 20 seconds,
  // past the end, and the reward is earned.
  const Case cases[] = {
      {100, "Reward in 5 s", {"initialized", "loaded", "displayed", "revenue", "hidden"}},
      {200, "Reward earned", {"initialized", "loaded", "displayed", "revenue", "reward", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The fixture lives through both rows, so the calls of the first would otherwise lead the list
    // of the second.
    calls.clear();
    auto view = std::make_shared<HeldCardView>();
    LocalMediation mediation(kOptions, view);
    StartAndLoad(mediation);
    mediation.ShowRewardedAd(kUnit, "RW_FreeTax");
    Frames(c.frames);
    ASSERT_TRUE(view->card);
    EXPECT_EQ(view->card->Caption(), c.caption);
    EXPECT_FALSE(Called("hidden")) << "the card waits for its close button";
    view->card->Close();
    // The second press must change nothing: the expected lists hold a single "hidden" and at most
    // one "reward".
    view->card->Close();
    Frames(200);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(LocalMediationTest, LoadsFailWhenAskedAndBeforeTheStart) {
  LocalMediation mediation(kOptions, nullptr);
  Listen(mediation);
  // Neither call is dropped before the start: the load reports -1 and the show -2, both within the
  // one frame run below.
  mediation.LoadRewardedAd(kUnit);
  mediation.ShowRewardedAd(kUnit, "RW_FreeCash");
  Frames(1);
  mediation.Initialize();
  ASSERT_TRUE(RunUntil([&] { return Called("initialized"); }));
  mediation.FailNextLoads(1);
  mediation.LoadRewardedAd(kUnit);
  // The four are the two early failures, "initialized" and the failed load with code 204. Only
  // that one load was asked to fail, so the next one succeeds.
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 4; }));
  mediation.LoadRewardedAd(kUnit);
  ASSERT_TRUE(RunUntil([&] { return mediation.IsRewardedAdReady(kUnit); }));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"load failed -1", "show failed -2", "initialized", "load failed 204", "loaded"}));
}

}  // namespace
}  // namespace services::local
