#include <vector>

#include "game/checkout/CashierNPC.h"
#include "game/checkout/CashierTab.h"
#include "game/checkout/CreditCardBoard.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/GameSpeedManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/save/DataManager.h"

namespace game {
namespace {

constexpr float kCash = 100;

std::string Message(const char* key) { return engine::LocalizedString{LocalizationStringManager::kTable, key}.Text(); }

class CheckoutTest : public testing::OpenShopTest {
 protected:
  void SetUp() override {
    OpenShopTest::SetUp();
    store().cash = kCash;
  }
  UIManager& hud() const { return *refs().uiManager; }
  LocalizationStringManager& messages() const { return LocalizationStringManager::Get(); }
  std::string Notice() const { return hud().notification->notiText->GetText(); }
  void ClearNotice() const { hud().notification->notiText->SetText(""); }
  // A customer at the counter whose items are scanned and who owes `total`.
  void Owes(float total) {
    CustomerAtCounter({});
    ASSERT_TRUE(counter().customerReady);
    counter().totalPrice = total;
    ClearNotice();
  }
};

// The change given decides the payment: short is refused and the payment stays open; the
// till keeps what came in less what went back, and never pays out more than it holds.
TEST_F(CheckoutTest, ChangeDecidesThePaymentAndTheTillKeepsWhatItReceivedLessTheChange) {
  struct Case {
    const char* what;
    float total, received;
    bool card;
    std::vector<float> change;
    float cash;
    const char* refusal;  // the notice's key, or none when accepted
    float booked;
  };
  const Case cases[] = {
      {"short by five cents", 7.45f, 10, false, {1, 1, 0.5f}, kCash, "paymentIncorrect", 0},
      {"exact change", 7.45f, 10, false, {1, 1, 0.5f, 0.05f}, kCash, nullptr, 7.45f},
      {"too much change", 7.45f, 10, false, {1, 1, 1}, kCash, nullptr, 7.0f},
      {"card", 7.45f, 7.45f, true, {}, kCash, nullptr, 7.45f},
      {"handed over less than the total", 12, 10, false, {}, kCash, nullptr, 10},
      {"more change than the till holds", 7.45f, 10, false, {1, 1, 1}, 0.2f, "notEnoughMoney", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().cash = c.cash;
    Owes(c.total);
    if (c.card)
      counter().ReceiveCard();
    else
      counter().ReceiveCash(c.received);
    for (float value : c.change) counter().UpdateMoney(value, false);
    const int served = counter().checkoutCount;
    counter().ProcessPayment();
    if (c.refusal) {
      EXPECT_EQ(Notice(), Message(c.refusal));
      EXPECT_EQ(counter().checkoutCount, served);
      EXPECT_FLOAT_EQ(store().cash, c.cash);
      // Taking the change back and giving it right closes the sale.
      counter().ResetGiveMoney();
      counter().UpdateMoney(c.received - c.total, false);
      counter().ProcessPayment();
      EXPECT_NEAR(store().cash, c.cash + c.total, 0.001f);
    } else {
      EXPECT_EQ(Notice(), messages().checkoutComplete.Text());
      EXPECT_NEAR(store().cash, c.cash + c.booked, 0.001f);
    }
    EXPECT_EQ(counter().checkoutCount, served + 1);
    EXPECT_TRUE(counter().npcQueue.empty());
    EXPECT_FALSE(counter().exchangeMoneyPhase);
    Seconds(0.5f);
  }
}

TEST_F(CheckoutTest, NobodyAtTheCounterIsNoPaymentEvenWithTheDevelopersSwitch) {
  DataManager::Instance().data.cheatpay = true;
  ClearNotice();
  counter().ProcessPayment();
  EXPECT_EQ(Notice(), messages().paymentIncorrect.Text());
  EXPECT_EQ(counter().checkoutCount, 0);
  EXPECT_FLOAT_EQ(store().cash, kCash);
  Owes(3);
  counter().ProcessPayment();
  EXPECT_EQ(counter().checkoutCount, 1) << "with someone there the switch accepts anything";
}

// Each laid-out item is scanned once, no faster than one per 0.2 s; the first scan takes the
// Leave button away and the payment brings it back. The cash is taken by a tap.
TEST_F(CheckoutTest, EachItemIsScannedOnceAndTheLastScanAsksForThePayment) {
  CustomerFSM& customer = CustomerAtCounter({"CloudcottonTee", "DaisyCropTee"});
  WorkTheCounter();
  ASSERT_TRUE(RunUntil([&] { return counter().readiedItem.size() == 2; }, 2));
  ASSERT_TRUE(counter().leave);
  Item& first = *counter().readiedItem[0];
  Item& second = *counter().readiedItem[1];
  EXPECT_TRUE(counter().CheckOutItem(first));
  EXPECT_FALSE(counter().leave) << "no leaving in the middle of a checkout";
  EXPECT_FALSE(counter().CheckOutItem(second)) << "too soon after the last scan";
  Seconds(0.3f);
  EXPECT_FALSE(counter().CheckOutItem(first)) << "scanned already";
  EXPECT_FALSE(customer.cash->ActiveSelf());
  EXPECT_TRUE(counter().CheckOutItem(second));
  const float total = first.itemData->price + second.itemData->price;
  EXPECT_FLOAT_EQ(counter().totalPrice, total);
  EXPECT_EQ(counter().checkOutItemCount, 0);
  ASSERT_TRUE(customer.cash->ActiveSelf()) << "the first customer of the session pays cash";
  // The cash held out is taken by a tap, but not in its first half second.
  const float offered = customer.cash->GetComponent<CashReceiveMethod>()->money;
  TapWorld(customer.cash->GetTransform().Position());
  EXPECT_EQ(counter().receivedMoney, 0) << "too soon to take it";
  Seconds(0.5f);
  TapWorld(customer.cash->GetTransform().Position());
  EXPECT_FLOAT_EQ(counter().receivedMoney, offered);
  EXPECT_FALSE(customer.cash->GetComponent<CashReceiveMethod>()->checkingOut) << "taken once";
  counter().UpdateMoney(counter().receivedMoney - total, true);
  counter().ProcessPayment();
  EXPECT_EQ(counter().checkoutCount, 1);
  EXPECT_TRUE(counter().leave) << "the Leave button is back";
}

// The card keypad reads the invariant culture and compares to the cent.
TEST_F(CheckoutTest, TheCardKeypadTakesTheTotalToTheCent) {
  auto& keypad = *hud().cashierTab->card->GetComponent<CreditCardBoard>();
  struct Case {
    const char* typed;
    const char* refusal;  // the notice's key, or "" when nothing is said, or none when accepted
  };
  const Case cases[] = {
      {"12.31", "paymentIncorrect"},
      {"12,30", "paymentIncorrect"},
      {"12.3.0", "syntaxError"},
      {"0", ""},
      {"12.3", nullptr},
      {"12.30", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (!counter().customerReady) {
      Owes(12.3f);
      counter().ReceiveCard();
      Frames(2);
    }
    ClearNotice();
    keypad.valueString.clear();
    for (const char* key = c.typed; *key; ++key) keypad.AddValue(std::string(1, *key));
    const int served = counter().checkoutCount;
    keypad.OK();
    if (!c.refusal) {
      EXPECT_EQ(counter().checkoutCount, served + 1);
      EXPECT_NEAR(store().cash, kCash + 12.3f * static_cast<float>(served + 1), 0.001f);
      continue;
    }
    EXPECT_EQ(counter().checkoutCount, served);
    EXPECT_EQ(Notice(), *c.refusal ? Message(c.refusal) : "");
    EXPECT_EQ(keypad.valueString, c.typed) << "the text stays for correction";
  }
}

// A keyboard types the amount into the card keypad and Return charges it; the digit keys
// meanwhile press no interaction button.
TEST_F(CheckoutTest, AKeyboardTypesIntoTheCardKeypadAndItsDigitsPressNothingElse) {
  auto& keypad = *hud().cashierTab->card->GetComponent<CreditCardBoard>();
  Owes(12.3f);
  counter().ReceiveCard();
  Frames(2);
  ASSERT_TRUE(keypad.GetNode().ActiveInHierarchy());
  int pressed = 0;
  hud().RegisterInteraction(messages().throwString, engine::Callback<>::Function(nullptr, [&] { ++pressed; }), {}, 0);
  for (engine::Key key : {engine::Key::Alpha1, engine::Key::Alpha2}) input().KeyDown(key);
  input().Type("12.3");
  Frames(1);
  for (engine::Key key : {engine::Key::Alpha1, engine::Key::Alpha2}) input().KeyUp(key);
  EXPECT_EQ(keypad.valueString, "12.3");
  EXPECT_EQ(pressed, 0) << "the 1 typed into the keypad pressed the first interaction button";
  Press(engine::Key::Backspace);
  EXPECT_EQ(keypad.valueString, "12.");
  input().Type("3");
  Frames(1);
  const int served = counter().checkoutCount;
  Press(engine::Key::Return);
  EXPECT_EQ(counter().checkoutCount, served + 1);
}

// The hired cashier serves the customer already waiting, gives the exact change, and works
// on scaled time; dismissed mid-checkout it finishes first, and hired again it stays.
TEST_F(CheckoutTest, TheHiredCashierServesWorksOnScaledTimeAndFinishesBeforeLeaving) {
  CustomerAtCounter({"CloudcottonTee", "DaisyCropTee"});
  customers().EnableCashierNPC();
  Seconds(1.4f);
  EXPECT_EQ(counter().checkOutItemCount, 2) << "the cashier starts 1.5 s after it is hired";
  ASSERT_TRUE(RunUntil([&] { return counter().checkoutCount == 1; }, 6));
  EXPECT_GT(store().cash, kCash);
  const float afterFirst = store().cash;
  CashierNPC& cashier = *customers().cashierNpc;
  auto remaining = [&] { return std::stof(cashier.headText->GetText().substr(std::string("Working (").size())); };
  GameSpeedManager::Instance().SpeedUp(2);
  const float before = remaining();
  Seconds(5);
  EXPECT_NEAR(before - remaining(), 10, 1.01f) << "double speed halves the working time";

  CustomerAtCounter({"EasyfitJeans"});
  customers().DisableCashierNPC();
  Seconds(0.5f);
  EXPECT_TRUE(cashier.GetNode().ActiveSelf()) << "a checkout in progress is finished first";
  customers().EnableCashierNPC();
  Seconds(0.5f);
  EXPECT_NEAR(remaining(), 300, 2) << "hired again: a fresh working time";
  customers().DisableCashierNPC();
  ASSERT_TRUE(RunUntil([&] { return !cashier.GetNode().ActiveSelf(); }, 10));
  EXPECT_EQ(counter().checkoutCount, 2) << "the second customer was served before the cashier left";
  EXPECT_GT(store().cash, afterFirst);
  EXPECT_FALSE(counter().haveCashierNPC);
  EXPECT_EQ(hud().hireCashierTimer->GetText(), "Open Computer > Manage > Services to hire a Cashier!");
  EXPECT_EQ(Notice(), messages().cashierWorkingTimeout.Text());
}

}  // namespace
}  // namespace game
