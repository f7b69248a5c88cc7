// The computer's mode and its pages: a tap opens the screen over the display and
// stops the hands and the walk; the tabs and sub-tabs choose pages by one rule.

#include "engine/ui/Canvas.h"
#include "game/ads/AdsManager.h"
#include "game/computer/BankPanel.h"
#include "game/computer/ComputerFixture.h"
#include "game/computer/PCScreenManager.h"
#include "game/hud/Notification.h"

namespace game {
namespace {
using engine::Vec3;

// Checks the computer's mode from the way in to the way out, then its tabs, the bank's scrolling
// and its rewarded ad. Most tests begin with OpenComputer, which waits until the screen is up; the
// one that leaves early taps by itself to stop short of that wait. The choice of page lives in the
// screen manager's selectingTab and each page's selectingTabSmall, and short waits catch fades and
// scrolls halfway.
class PCTest : public testing::ComputerTest {
 protected:
  // Returned as the base type; a test learns which page it is by a dynamic_cast, which gives null
  // for another page.
  TabPanel& Selected() const { return *pc().screenmanager->selectingTab->tabPanel; }
  // Find skips inactive nodes, so this reaches a hidden sub-page only because hiding leaves it
  // active at alpha 0.
  engine::CanvasGroup& Group(const std::string& name) { return *Find(name).GetComponent<engine::CanvasGroup>(); }
};

TEST_F(PCTest, ATapOpensTheScreenOverTheDisplayAndExitGivesTheShopBack) {
  OpenComputer();
  EXPECT_EQ(pc().canvasPC->GetRenderMode(), engine::RenderMode::ScreenOverlay);
  EXPECT_TRUE(player().interacting);
  EXPECT_TRUE(InputManager::instance->disableInput);
  EXPECT_FALSE(UIManager::Instance().overlay->GetNode().ActiveSelf()) << "the HUD goes";
  EXPECT_EQ(pc().loading->Alpha(), 0) << "the loading cover has faded";
  EXPECT_NEAR(glm::distance(player().GetTransform().Position(), pc().playerPos->Position()), 0, 1e-3f);
  auto& look = *player().GetComponent<CameraController>();
  EXPECT_EQ(look._targetPitch, PC::kPitch);
  EXPECT_EQ(look._targetYaw, PC::kYaw);
  EXPECT_EQ(dynamic_cast<StorePanel*>(&Selected()), &shop()) << "the shop is the first page";

  Tap(Centre(), 0.1f);
  EXPECT_TRUE(pc().usingPC) << "a tap while the screen is open does nothing to it";
  Press("exit");
  EXPECT_FALSE(pc().usingPC);
  EXPECT_FALSE(pc().canvas->ActiveSelf());
  EXPECT_EQ(pc().canvasPC->GetRenderMode(), engine::RenderMode::WorldSpace);
  EXPECT_FALSE(player().interacting);
  EXPECT_FALSE(InputManager::instance->disableInput);
  // The cover is opaque again on leaving, so the next way in starts covered.
  EXPECT_EQ(pc().loading->Alpha(), 1);
  EXPECT_TRUE(UIManager::Instance().overlay->GetNode().ActiveSelf());
}

// A hidden sub-page slides up under the tabs, and the products page keeps its touches while hidden.
TEST_F(PCTest, EverySubTabTakesItsTapWhateverPageWasShownBefore) {
  OpenComputer();
  // Each tab differs from the one before it, since a chosen tab ignores its tap; subDecor is
  // reached once from furniture and once from products.
  for (const char* tab : {"subFurniture", "subDecor", "subProducts", "subDecor"}) {
    Press(tab);
    EXPECT_TRUE(Find(tab).GetComponent<TabBtnHorizontal>()->highlighted) << tab;
  }
}

TEST_F(PCTest, LeavingInTheFirstHalfSecondAbandonsTheWayIn) {
  // An offset of (0.4, 0.3) is 0.5 from where OpenComputer stands, far beyond the 1e-3 tolerance
  // below, so a move to the computer would show.
  StandAt(content::shop::kComputerPlayer.position + Vec3(0.4f, 0, 0.3f));
  LookAt(screen().GetTransform().Position());
  Vec3 standing = player().GetTransform().Position();
  Tap(Centre(), 0.1f);
  ASSERT_TRUE(pc().usingPC);
  // usingPC is set by the tap itself, before the screen opens, so there is no exit button to press
  // yet and the call is made directly.
  pc().LeavePC();
  // Longer than the second the screen takes to open, so a step still pending from the way in would
  // have run by now.
  Seconds(1.5f);
  EXPECT_FALSE(pc().canvas->ActiveSelf()) << "the screen never opened";
  EXPECT_NEAR(glm::distance(player().GetTransform().Position(), standing), 0, 1e-3f) << "nor was the player moved";
}

TEST_F(PCTest, TheChosenTabIgnoresAnotherTapAndASubPageChosenWhileHidingComesBack) {
  OpenComputer();
  TabBtnHorizontal& products = *Find("subProducts").GetComponent<TabBtnHorizontal>();
  int clicks = 0;
  products.onClick.AddListener(engine::Callback<>::Function(nullptr, [&clicks] { ++clicks; }));
  Press("subProducts");
  EXPECT_EQ(clicks, 0) << "the chosen tab does nothing";
  EXPECT_EQ(shop().selectingTabSmall.TryGet(), &products);

  // TapNode and a short wait replace Press, whose half second would let the fade finish before the
  // second tap.
  TapNode(Find("subFurniture"));
  Seconds(0.1f);
  EXPECT_LT(Group("subProducts page").Alpha(), 1) << "the product page is on its way out";
  TapNode(Find("subProducts"));
  Seconds(0.6f);
  // Only the tap during the fade counts: the tab stopped being the chosen one as soon as furniture
  // was tapped.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Group("subProducts page").Alpha(), 1) << "and comes back fully";
  EXPECT_EQ(Find("subProducts page").GetTransform().LocalPosition().y, 0);
  EXPECT_EQ(Group("subFurniture page").Alpha(), 0);
  // Sub-pages stay active when hidden, so blocking raycasts is what decides which of them takes
  // touches.
  EXPECT_TRUE(Group("subProducts page").BlocksRaycasts());
  EXPECT_TRUE(Group("subFurniture page").GetNode().ActiveSelf()) << "a hidden sub-page stays active";
  EXPECT_FALSE(Group("subFurniture page").BlocksRaycasts());

  // Main pages, unlike sub-pages, are switched off as nodes when another is chosen.
  Press("tabManage");
  EXPECT_FALSE(shop().GetNode().ActiveSelf());
  Press("exit");
  OpenComputer();
  EXPECT_TRUE(Find("tabManage").GetComponent<TabBtn>()->tabPanel->GetNode().ActiveSelf())
      << "the page chosen last is open again";
}

TEST_F(PCTest, TheBankLightsTheSectionItRestsOnAndNotWhileItScrolls) {
  OpenComputer();
  Press("tabBank");
  BankPanel& bank = *BankPanel::Instance;
  TabBtnHorizontal& cash = *Find("subCash").GetComponent<TabBtnHorizontal>();
  TabBtnHorizontal& energy = *Find("subEnergy").GetComponent<TabBtnHorizontal>();
  EXPECT_TRUE(cash.highlighted);
  EXPECT_FALSE(energy.highlighted);
  Press("subEnergy");
  EXPECT_FALSE(bank.scrollMoving());
  // Position 0 is the energy section's end of the page; the cash section's band lies above 0.5.
  EXPECT_NEAR(bank.scrollRect->VerticalNormalizedPosition(), 0, 1e-3f);
  EXPECT_TRUE(energy.highlighted);
  EXPECT_FALSE(cash.highlighted);
  EXPECT_EQ(bank.selectingTabSmall.TryGet(), &energy);

  // The scroll lasts between 0.2 and 0.5 seconds. At 0.2 it is already past 0.5 yet energy stays
  // lit, so the position alone does not choose the light; the page must also have come to rest.
  bank.OnMove(1);
  Seconds(0.2f);
  ASSERT_TRUE(bank.scrollMoving());
  ASSERT_GT(bank.scrollRect->VerticalNormalizedPosition(), 0.5f) << "in the cash section's band by now";
  EXPECT_TRUE(energy.highlighted) << "nothing changes while the page scrolls";
  EXPECT_FALSE(cash.highlighted);
  Seconds(0.3f);
  EXPECT_TRUE(cash.highlighted);
  EXPECT_FALSE(energy.highlighted);
  EXPECT_EQ(bank.selectingTabSmall.TryGet(), &cash);
}

// The balances lead to the bank, whose packs cannot be bought yet; the notice saying so, like every
// notice given on the screen, is drawn over the screen.
TEST_F(PCTest, TheBalancesOpenTheBankAndItsPacksSayComingSoonOverTheScreen) {
  OpenComputer();
  Press("chip");
  EXPECT_NE(dynamic_cast<BankPanel*>(&Selected()), nullptr);
  Press("packs");
  EXPECT_EQ(Notice(), Shown("featureComingSoon"));
  engine::Node& notice = UIManager::Instance().notification->GetNode();
  EXPECT_TRUE(notice.ActiveInHierarchy());
  // An active notice could still lie behind the page, so the root canvases' orders are compared;
  // the higher one is drawn on top.
  EXPECT_GT(engine::Canvas::RootOf(notice)->SortingOrder(), engine::Canvas::RootOf(screen())->SortingOrder());
}

TEST_F(PCTest, WithNoAdReadyTheBankGrantsNothing) {
  OpenComputer();
  Press("tabBank");
  float cash = store().cash;
  Press("watch");
  ++errorsBefore;  // the stand-in's toast is also logged as an error
  // Outlasts the 16.5 seconds within which a watched ad pays in the next test, so a late grant
  // would show.
  Seconds(20);
  EXPECT_EQ(store().cash, cash);
}

TEST_F(PCTest, AWatchedRewardedAdGivesTheBanksCashOnce) {
  AdsManager::instance->InitMaxSDK();
  Seconds(4);
  ASSERT_TRUE(AdsManager::IsRewardedAdsReady());
  OpenComputer();
  Press("tabBank");
  float cash = store().cash;
  Press("watch");
  // With the half second in Press, the reward must fall between 10.5 and 16.5 seconds after the
  // tap.
  Seconds(10);
  EXPECT_EQ(store().cash, cash) << "not before the ad is watched";
  Seconds(6);
  EXPECT_EQ(store().cash, cash + BankPanel::kRewardedCash);
  // Time for a second grant to show up, if the reward were given twice.
  Seconds(5);
  EXPECT_EQ(store().cash, cash + BankPanel::kRewardedCash);
}

}  // namespace
}  // namespace game
