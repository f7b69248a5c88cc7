#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/day/DaySumaryPanel.h"
#include "game/day/GameSpeedManager.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {

class DayReportTest : public testing::OpenShopTest {
 protected:
  DaynightManager& clock() const { return *refs().daynightManager; }
  DayNightCycleVipPro& cycle() const { return DayNightCycleVipPro::Instance(); }
  DaySumaryPanel& report() const { return *refs().daySumaryPanel; }
  UIManager& hud() const { return *refs().uiManager; }
  bool ReportOpen() const { return report().GetNode().ActiveSelf(); }
  void SetHour(float hour) {
    cycle().hour = hour;
    Frames(2);
  }
  std::string Title() const { return report().dayCountText->GetNode().GetComponent<engine::Text>()->GetText(); }
  engine::Node& Button(const char* name) const { return *report().GetNode().FindChild("report")->FindChild(name); }
};

// From the fourth day a tenth of the revenue is due; paying it closes the report once, even
// when the button is tapped again while the report fades, and the morning comes once.
TEST_F(DayReportTest, TheTaxIsDueFromTheFourthDayAndIsChargedOnce) {
  struct Case {
    int day;
    float tax;
  };
  for (const Case c : {Case{2, 0}, Case{3, 50}}) {
    SCOPED_TRACE(c.day);
    clock().SetDays(c.day);
    store().cash = 1000;
    SetHour(12);
    report().revenue = 500;
    SetHour(22);
    ASSERT_TRUE(ReportOpen()) << "the empty shop at night shows the report";
    EXPECT_EQ(TimeManager::instance->pause, true);
    EXPECT_FLOAT_EQ(report().tax, c.tax);
    EXPECT_EQ(report().taxHint->ActiveSelf(), c.tax == 0);
    EXPECT_EQ(report().taxText->GetText(), "-$" + engine::format::Money(c.tax));
    EXPECT_EQ(report().balanceText->GetText(), engine::format::Money(1000 - c.tax));
    EXPECT_EQ(Title(), "Day " + std::to_string(c.day));
    TapNode(Button("continue"));
    ASSERT_TRUE(ReportOpen()) << "the report fades out";
    report().NoThanks();  // a second tap while it fades
    report().FreeTax();
    Seconds(1);
    EXPECT_FALSE(ReportOpen());
    EXPECT_FLOAT_EQ(store().cash, 1000 - c.tax);
    EXPECT_EQ(clock().Days(), c.day + 1) << "skipping to the morning counts the day once";
    EXPECT_NEAR(cycle().hour, 6, 0.1f);
    EXPECT_EQ(report().revenue, 0);
    EXPECT_FLOAT_EQ(report().yesterdayBalance, store().cash);
  }
}

// The clock runs only while the shop is open; at night the report waits for the last customer,
// but not past midnight, and skipping after midnight does not count the day again.
TEST_F(DayReportTest, TheClockStopsWhileClosedAndMidnightEndsTheDayWithCustomersInside) {
  const engine::Color stopped{1, 0.92156863f, 0.015686275f, 1};
  customers().autoSpawn = false;
  SetHour(15);
  Seconds(1);
  EXPECT_FLOAT_EQ(cycle().hour, 15);
  EXPECT_EQ(hud().time->GetColor(), stopped);
  customers().autoSpawn = true;
  Seconds(1);
  EXPECT_GT(cycle().hour, 15);
  EXPECT_EQ(hud().time->GetColor(), engine::Color::White());

  clock().SetDays(4);
  // Someone who is still shopping, held where they stand.
  CustomerFSM& late = world->Instantiate(*customers().npcPrefab.front(), {0, 0, 0}, engine::QuatIdentity());
  late.GetNode().SetActive(false);
  customers().customers.emplace_back(late);
  SetHour(21);
  Seconds(0.5f);
  EXPECT_FALSE(ReportOpen()) << "a customer is still inside";
  SetHour(23.99f);
  ASSERT_TRUE(RunUntil([&] { return ReportOpen(); }, 2));
  EXPECT_EQ(clock().Days(), 5) << "midnight counted the day";
  EXPECT_EQ(Title(), "Day 4") << "the report is the day that just ended";
  TapNode(Button("continue"));
  Seconds(1);
  EXPECT_EQ(clock().Days(), 5);
  EXPECT_NEAR(cycle().hour, 6, 0.1f);
}

TEST_F(DayReportTest, TheRateUsBoxComesByTheRemoteDayInterval) {
  struct Case {
    int interval, day;
    bool opens;
  };
  const Case cases[] = {{3, 3, true}, {3, 4, false}, {3, 6, true}, {-1, 5, true},
                        {0, 0, true}, {0, 3, false}, {20, 0, true}};
  // The dialog and the remote settings come with their own screens; bare ones serve here.
  engine::Node& dialog = engine::Node::Create("rate us");
  auto& fade = dialog.AddComponent<engine::CanvasGroup>();
  auto& box = dialog.AddComponent<RateBox>([&](RateBox& r) { r.panel = fade; });
  hud().rateBox = box;
  auto& config = engine::Node::Create("remote settings").AddComponent<RemoteConfigControl>();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interval " << c.interval << " day " << c.day);
    box.panel->GetNode().SetActive(false);
    config.rateDayInterval = c.interval;
    cycle().day = c.day;
    clock().DayChange();
    EXPECT_EQ(box.panel->GetNode().ActiveSelf(), c.opens);
  }
  box.panel->GetNode().SetActive(false);
  InputManager::instance->disableInput = false;
}

TEST_F(DayReportTest, TheSpeedButtonDoublesTheGameUntilStopped) {
  GameSpeedManager& speed = GameSpeedManager::Instance();
  ASSERT_TRUE(speed.inconads);
  EXPECT_FALSE(speed.inconads->ActiveInHierarchy()) << "the speed is free, so its ad badge is hidden";
  TapNode(*speed.speedUpBtn);
  EXPECT_FLOAT_EQ(TimeManager::instance->expectedTimeScale, 2);
  EXPECT_FALSE(speed.speedUpBtn->ActiveSelf());
  ASSERT_TRUE(speed.stopBtn->ActiveSelf());
  Frames(2);
  TapNode(*speed.stopBtn);
  EXPECT_FLOAT_EQ(TimeManager::instance->expectedTimeScale, 1);
  EXPECT_TRUE(speed.speedUpBtn->ActiveSelf());
  EXPECT_FALSE(speed.stopBtn->ActiveSelf());
}

// The report's card stands under the HUD's top bar, which stays in sight over the dimmed shop:
// it covers neither the currency bar nor the clock and stays on the screen, in every language.
TEST_F(DayReportTest, TheCardKeepsClearOfTheTopBar) {
  SetHour(12);
  SetHour(22);
  ASSERT_TRUE(ReportOpen());
  auto box = [](const engine::Node& node) {
    auto corners = static_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
    return std::pair{engine::Vec2(corners[0]), engine::Vec2(corners[2])};
  };
  engine::Node& card = *report().GetNode().FindChild("report");
  engine::Node* bar = hud().overlay->GetNode().FindChild("currency bar");
  ASSERT_NE(bar, nullptr);
  for (const engine::Locale& locale : engine::localization::Locales())
    for (engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
      SCOPED_TRACE(locale.code + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                   std::to_string(static_cast<int>(size.y)));
      ASSERT_TRUE(engine::localization::Select(locale.code));
      input().SetScreenSize(size);
      Frames(2);
      auto [low, high] = box(card);
      EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= size.x && high.y <= size.y) << "the card leaves the screen";
      for (const engine::Node* chip : {bar, &hud().endDayPanel->GetNode()}) {
        auto [chipLow, chipHigh] = box(*chip);
        bool apart = high.x <= chipLow.x || chipHigh.x <= low.x || high.y <= chipLow.y || chipHigh.y <= low.y;
        EXPECT_TRUE(apart) << "the card (top " << high.y << ") covers the " << chip->Name() << " (bottom " << chipLow.y
                           << ")";
      }
    }
}

}  // namespace
}  // namespace game
