/*
 * Drives the online-time gifts from the clock to the payout, with the fixture's loopback server
 * deciding whether the game counts as online. OnlineGift holds the clock and the button that opens
 * the screen, the screen's cells stand for the milestones, and its claim panel pays into
 * StoreDatabase. The tests jump the clock with SetOnlineTimer instead of waiting, and compare the
 * store with values read just before a claim. Those that need a connection first wait for the
 * probe to set the internet flag.
 */
#include "engine/locale/Localization.h"
#include "game/ads/AdsManager.h"
#include "game/gifts/GiftsFixture.h"
#include "game/gifts/OnlineGift.h"
#include "game/gifts/OnlineGiftUI.h"
#include "game/gifts/OnlineMilestoneUI.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIMotion.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "game/store/TimeManager.h"

namespace game::testing {
namespace {

class OnlineGiftTest : public GiftsTest {
 protected:
  OnlineGift& Gift() const { return *SceneReferences::Get().onlineGift; }
  StoreDatabase& Store() const { return *SceneReferences::Get().storeDatabase; }
  std::string Countdown() const { return Gift().countDownTimer->GetText(); }
  OnlineGiftUI& Screen() const { return *world->FindFirst<OnlineGiftUI>(true); }
  // The index follows the order in which FindAll returns the cells and isn't checked, so it must
  // be below their number. The tests use 1 for the five-minute mark and 4 for the last.
  OnlineMilestoneUI& Cell(int index) const {
    std::vector<OnlineMilestoneUI*> cells;
    world->FindAll(cells, true);
    return *cells[static_cast<size_t>(index)];
  }
  void OpenScreen() {
    TapNode(Gift().btn->GetNode());
    Frames(30);
  }
  // The name must be that of a node under the claim card, as the result is dereferenced unchecked.
  engine::Node& ClaimButton(const char* name) const {
    return *Screen().claimPanel->GetNode().FindChild("claim card")->FindChild(name);
  }
  std::string Notice() const { return SceneReferences::Get().uiManager->notification->notiText->GetText(); }
};

TEST_F(OnlineGiftTest, OnlineTimeReachesMilestonesAndStopsAfterTheLast) {
  ASSERT_TRUE(WaitFor([&] { return Gift().internet; }));
  Gift().SetOnlineTimer(5 * 60 + 0.5f);
  Frames(2);
  EXPECT_EQ(Gift().giftCount->GetText(), "2") << "the 2- and 5-minute marks";
  EXPECT_TRUE(Gift().giftCountVisual->ActiveSelf());
  EXPECT_TRUE(Gift().btn->IsEnabled());
  // 600 - 300.5 leaves 299.5 s, less the two frames run, shown without the fraction.
  EXPECT_EQ(Countdown(), "00:04:59") << "towards the 10-minute mark";
  float before = Gift().OnlineTime();
  TimeManager::instance->pause = true;  // the time scale does not matter
  // Sixty frames add about one second to the online clock although the pause sets the time scale
  // to 0.
  Frames(60);
  EXPECT_EQ(world->GetTime().timeScale, 0);
  EXPECT_NEAR(Gift().OnlineTime() - before, 1, 0.05f);
  TimeManager::instance->pause = false;

  Gift().SetOnlineTimer(30 * 60 + 1);
  Frames(60);
  EXPECT_EQ(Countdown(), engine::localization::Get("Literals", OnlineGift::kComplete));
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  Frames(1);
  EXPECT_EQ(Countdown(), "已全部完成！") << "in the player's language";
  ASSERT_TRUE(engine::localization::Select("en"));
  // Exact equality: none of the frames since SetOnlineTimer added to the clock once the last mark
  // was passed.
  EXPECT_EQ(Gift().OnlineTime(), 30 * 60 + 1);
  EXPECT_EQ(Gift().giftCount->GetText(), "5") << "unclaimed milestones still count";
}

TEST_F(OnlineGiftTest, GoingOfflineStopsTheClockUntilAProbeSucceedsAgain) {
  ASSERT_TRUE(WaitFor([&] { return Gift().internet; }));
  // Destroying the server leaves the probe without an answer, which is what turns the flag off.
  server.reset();
  ASSERT_TRUE(WaitFor([&] { return !Gift().internet; }));
  Frames(1);
  float frozen = Gift().OnlineTime();
  Seconds(2);
  EXPECT_EQ(Gift().OnlineTime(), frozen);
  EXPECT_EQ(Countdown(), "Offline!");
  EXPECT_EQ(Gift().giftCount->GetText(), "!");
  server = std::make_unique<engine::testing::LoopbackServer>(
      std::map<std::string, std::string>{{"/", engine::testing::Reply("200 OK", "")}});
  // The setting still holds the first server's address, so the probe must be pointed at the new
  // one.
  Probe(server->Url("/"));
  ASSERT_TRUE(WaitFor([&] { return Gift().internet; }));
  Seconds(2);
  EXPECT_GT(Gift().OnlineTime(), frozen);
}

TEST_F(OnlineGiftTest, CellsRefuseEarlyAndRepeatedClaimsAndAClaimPaysOnce) {
  ASSERT_TRUE(WaitFor([&] { return Gift().internet; }));
  OpenScreen();
  TapNode(Cell(1).GetNode());
  EXPECT_EQ(Notice(), LocalizationStringManager::Get().pleaseCombackLater.Text());
  Gift().SetOnlineTimer(5 * 60 + 1);
  Frames(30);
  EXPECT_EQ(Cell(1).timeText->GetText(), engine::localization::Get("Literals", OnlineMilestoneUI::kTapToClaim));
  // Read after the refused early tap and before the claim, so the differences below cover this
  // claim alone.
  float cash = Store().cash;
  int energy = Store().energy;
  size_t boxes = Store().spawnedItemBoxes.size();
  TapNode(Cell(1).GetNode());
  Frames(40);
  ASSERT_TRUE(Screen().claimPanel->GetNode().ActiveSelf());
  TapNode(ClaimButton("giftClaim"));
  Seconds(2);
  EXPECT_FLOAT_EQ(Store().cash - cash, 40);
  EXPECT_EQ(Store().energy - energy, 5);
  EXPECT_EQ(Store().spawnedItemBoxes.size() - boxes, 1u);
  EXPECT_FALSE(Screen().claimPanel->GetNode().ActiveSelf());
  EXPECT_TRUE(Cell(1).claimed->ActiveSelf());
  TapNode(Cell(1).GetNode());
  EXPECT_EQ(Notice(), LocalizationStringManager::Get().alreadyClaimed.Text());
  EXPECT_FLOAT_EQ(Store().cash - cash, 40);
}

TEST_F(OnlineGiftTest, AWatchedAdDoublesTheClaimWithEveryBoxTwice) {
  ASSERT_TRUE(WaitFor([&] { return Gift().internet && AdsManager::IsRewardedAdsReady(); }));
  Gift().SetOnlineTimer(30 * 60 + 1);
  OpenScreen();
  float cash = Store().cash;
  int energy = Store().energy;
  size_t boxes = Store().spawnedItemBoxes.size();
  TapNode(Cell(4).GetNode());
  Frames(40);
  TapNode(ClaimButton("giftClaimDouble"));
  // Covers the one-second rewarded video and the payout after it.
  Seconds(4);
  // Twice a plain claim of 150 cash, 20 energy and two boxes.
  EXPECT_FLOAT_EQ(Store().cash - cash, 300);
  EXPECT_EQ(Store().energy - energy, 40);
  EXPECT_EQ(Store().spawnedItemBoxes.size() - boxes, 4u);
}

TEST_F(OnlineGiftTest, SpeedUpAddsTenMinutesAndTheBarStaysWithinItsTrack) {
  OpenScreen();
  float before = Gift().OnlineTime();
  TapNode(*Screen().GetNode().FindChild("card")->FindChild("giftSpeedUp"));
  // The tolerance of 1 s leaves room for the time that passes during the tap itself.
  EXPECT_NEAR(Gift().OnlineTime() - before, 600, 1);
  struct Case {
    int reached, count;
    float fill;
  };
  // The expected fill is (reached - 1) / (count - 1), held at 0 or above: 3 of 5 gives 2 / 4 =
  // 0.5. A single mark would divide by zero, so its bar is expected empty or full outright.
  for (Case c : {Case{0, 5, 0}, Case{1, 5, 0}, Case{3, 5, 0.5f}, Case{5, 5, 1}, Case{0, 1, 0}, Case{1, 1, 1}})
    EXPECT_FLOAT_EQ(OnlineGiftUI::FillFor(c.reached, c.count), c.fill) << c.reached << " of " << c.count;
}

}  // namespace
}  // namespace game::testing
