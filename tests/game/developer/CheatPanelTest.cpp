/*
 * Works the cheat panel in the running game through its buttons, its text input and the on-screen
 * keypad, and checks the effect on the store, the day cycle and the payment flag. Open has to come
 * before Press, because the panel starts hidden. The number cheats bring up the keypad, which Type
 * then fills and confirms.
 */
#include "game/GameFixture.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/developer/CheatManager.h"
#include "game/developer/CheatPanel.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/save/DataManager.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game::testing {
namespace {

class CheatPanelTest : public GameTest {
 protected:
  // The lookup has to find the panel while it is inactive too: Open calls it before activating the
  // node, and a test reads it after Close.
  CheatPanel& Panel() const { return *world->FindFirst<CheatPanel>(true); }
  StoreDatabase& Store() const { return *SceneReferences::Get().storeDatabase; }
  NumpadKeyboard& Keypad() const { return *UIManager::Instance().numpadKeyboard; }
  void Open() {
    Panel().GetNode().SetActive(true);
    Seconds(0.6f);
  }
  // Taps the panel's button of that name.
  void Press(const char* name) {
    TapNode(*Panel().GetNode().FindChild("actions")->FindChild(name));
    Frames(3);
  }
  // Enters the number one key at a time, as a player would, and OK hands it over. The keypad must
  // already be up.
  void Type(const std::string& number) {
    for (char c : number) Keypad().AddValue(std::string(1, c));
    Keypad().OK();
    Frames(2);
  }
};

TEST_F(CheatPanelTest, TypedNumbersRoundHalfToEven) {
  Open();
  struct Case {
    const char* button;
    const char* typed;
    float cash;
    int energy;
  };
  // 2.5 and 3.5 together pin the rule down: rounding half up would turn 2.5 into 3, and cutting
  // off would turn 3.5 into 3. The last number is too large for an int and adds nothing.
  const Case cases[] = {{"cheatCash", "2.125", 2.12f, 0},
                        {"cheatEnergy", "2.5", 0, 2},
                        {"cheatEnergy", "3.5", 0, 4},
                        {"cheatEnergy", "99999999999", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.typed);
    float cash = Store().cash;
    int energy = Store().energy;
    Press(c.button);
    ASSERT_TRUE(Keypad().GetNode().ActiveSelf());
    Type(c.typed);
    // The cases add up in one store, so each checks the change it made. Both amounts are checked,
    // so a button that also touched the other one would fail.
    EXPECT_NEAR(Store().cash - cash, c.cash, 1e-4f);
    EXPECT_EQ(Store().energy - energy, c.energy);
  }
}

TEST_F(CheatPanelTest, TheDayLengthTakesOnlyAWholeNumberAboveZero) {
  Open();
  DayNightCycleVipPro& cycle = *DayNightCycleVipPro::TryInstance();
  struct Case {
    const char* typed;
    float length;
  };
  // The order matters: 120 is accepted first, and each refused text after it must leave that
  // length in place.
  for (Case c :
       {Case{"", 300}, Case{"120", 120}, Case{"0", 120}, Case{"-5", 120}, Case{"1.5", 120}, Case{"abc", 120}}) {
    Panel().input->SetText(c.typed);
    Panel().SetTime();
    EXPECT_EQ(cycle.dayDuration, c.length) << '"' << c.typed << '"';
  }
}

TEST_F(CheatPanelTest, AcceptingAnyPaymentStaysOnAndItsButtonStaysHidden) {
  Open();
  ASSERT_TRUE(Panel().cheatpay->ActiveSelf());
  Press("cheatPay");
  EXPECT_FALSE(Panel().cheatpay->ActiveSelf());
  EXPECT_TRUE(DataManager::CheatPay());
  Panel().Close();
  Seconds(0.7f);
  EXPECT_FALSE(Panel().GetNode().ActiveSelf());
  // Opening the panel again must not bring the button back.
  Open();
  EXPECT_FALSE(Panel().cheatpay->ActiveSelf());
}

TEST_F(CheatPanelTest, TheCounterAndTheConsoleToggle) {
  Open();
  engine::Node& counter = *SceneReferences::Get().cheatManager->fps;
  engine::Node& console = *SceneReferences::Get().cheatManager->console;
  Press("cheatFps");
  Press("cheatConsole");
  // Logged after the console is switched on, and given a second to show up in its text.
  engine::log::Message("a line for the console");
  Seconds(1);
  EXPECT_TRUE(counter.ActiveSelf());
  EXPECT_NE(counter.GetComponentInChildren<engine::Text>()->GetText().find("FPS"), std::string::npos);
  EXPECT_NE(console.GetComponentInChildren<engine::Text>()->GetText().find("a line for the console"),
            std::string::npos);
  Press("cheatFps");
  EXPECT_FALSE(counter.ActiveSelf());
}

}  // namespace
}  // namespace game::testing
