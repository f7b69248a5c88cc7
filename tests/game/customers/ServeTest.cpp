/*
 * Plays two checkouts through the touch screen, one paid in cash and one by card, and checks the
 * till, the experience and the checkout count after each. Setup fixes the random seed, stocks one
 * shelf with a single product and opens the shop, so customers walk in and queue on their own. The
 * test then waits for a customer, scans the goods, takes the payment and settles it, reading the
 * results from the shared counter and store. The order matters: the card checkout builds on the
 * count and cash left by the first.
 */
#include "content/ShopLayout.h"
#include "engine/core/Format.h"
#include "game/checkout/CashierTab.h"
#include "game/customers/OpenShopFixture.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"

namespace game {
namespace {
using testing::OpenShopTest;

class ServeTest : public OpenShopTest {
 protected:
  // Below the market price, so nobody refuses it, and with cents, so that change takes coins.
  static constexpr float kTeePrice = 5.35f;
  // A day whose first customer hands over more than the total.
  static constexpr uint64_t kSeed = 3;

  void SetUp() override {
    OpenShopTest::SetUp();
    // Seeded after the base setup and before the shop opens, so random draws made while the scene
    // loads don't shift those the customers make.
    engine::Random::Shared().Seed(kSeed);
    engine::assets::Find<ItemSO>("CloudcottonTee")->SetPrice(kTeePrice);
    StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, 0, "CloudcottonTee", 12);
    OpenShop();
  }
  UIManager& hud() const { return *refs().uiManager; }
  engine::Node& Drawer() const { return *hud().cashierTab->cash; }
  engine::Node& Keypad() const { return *hud().cashierTab->card; }
  std::string Notice() const { return hud().notification->notiText->GetText(); }
  static engine::Node& Child(engine::Node& panel, std::string_view group, std::string_view name) {
    return *panel.FindChild(group)->FindChild(name);
  }
  // The next customer waits at the counter with every item laid out.
  CustomerFSM& NextCustomer() {
    // While nobody is ready AtCounter() is null, and the && keeps the sizes from being compared.
    EXPECT_TRUE(RunUntil(
        [&] { return AtCounter() && counter().readiedItem.size() == AtCounter()->collectedItems.size(); }, 120));
    return *AtCounter();
  }
  // Taps the drawer's notes and coins, largest first, until the change due is given.
  void GiveChange(float due) {
    const std::pair<int, const char*> values[] = {{5000, "$50"}, {2000, "$20"}, {1000, "$10"}, {500, "$5"}, {100, "$1"},
                                                  {50, "50¢"},   {25, "25¢"},   {10, "10¢"},   {5, "5¢"},   {1, "1¢"}};
    // Rounded, not cut off: a float such as 14.65 times 100 may land just under 1465 and lose a
    // cent.
    int cents = static_cast<int>(std::lround(due * 100));
    // For 1465 cents this taps $10, four times $1, then 50¢, 10¢ and 5¢. With nothing due it taps
    // nothing.
    for (auto [value, name] : values)
      for (; cents >= value; cents -= value) TapNode(Child(Drawer(), value >= 100 ? "notes" : "coins", name));
  }
  // Taps the payment the customer holds out, once it can be taken, and waits for the panel to slide up.
  void TakePayment(engine::Node& payment) {
    Seconds(0.6f);
    TapWorld(payment.GetTransform().Position());
    Seconds(0.6f);
  }
};

TEST_F(ServeTest, ACashCustomerGetsChangeAndACardCustomerIsChargedTheTotal) {
  CustomerFSM& first = NextCustomer();
  WorkTheCounter();
  ASSERT_TRUE(counter().cashierCam->ActiveSelf());
  const float startCash = store().cash;
  // Levels are counted back into points, so the sum still compares if a checkout raises the level
  // and lowers exp.
  const int startExp = store().exp + StoreDatabase::kExpPerLevel * store().storeLevel;
  ScanEverything();
  ASSERT_EQ(counter().checkOutItemCount, 0) << "every item scanned by a tap";
  const float firstTotal = counter().totalPrice;
  EXPECT_NEAR(firstTotal, kTeePrice * static_cast<float>(first.collectedItems.size()), 0.001f);
  ASSERT_TRUE(first.cash->ActiveSelf()) << "the first customer of a session pays cash";
  TakePayment(*first.cash);
  ASSERT_TRUE(Drawer().ActiveInHierarchy());
  const float received = counter().receivedMoney;
  ASSERT_GT(received, firstTotal) << "this customer is owed change";

  // Confirming before any change is given must be refused, with the drawer left open for the next
  // taps.
  TapNode(*Drawer().FindChild("drawerDone"));
  EXPECT_EQ(Notice(), LocalizationStringManager::Get().paymentIncorrect.Text()) << "no change given yet";
  EXPECT_EQ(counter().checkoutCount, 0);
  GiveChange(received - firstTotal);
  EXPECT_NEAR(counter().giveMoney, received - firstTotal, 0.001f);
  TapNode(*Drawer().FindChild("drawerDone"));
  EXPECT_EQ(counter().checkoutCount, 1);
  EXPECT_NEAR(store().cash, startCash + firstTotal, 0.011f) << "the till keeps the price; the change went back";
  EXPECT_EQ(store().exp + StoreDatabase::kExpPerLevel * store().storeLevel, startExp + CashierTable::kCheckoutExp);
  EXPECT_FALSE(Drawer().ActiveInHierarchy());

  CustomerFSM& second = NextCustomer();
  ScanEverything();
  const float secondTotal = counter().totalPrice;
  // The finished cash sale raised checkoutCount to 1, which makes this customer hold out a card.
  ASSERT_TRUE(second.card->ActiveSelf()) << "the second pays by card";
  TakePayment(*second.card);
  ASSERT_TRUE(Keypad().ActiveInHierarchy());
  // Each character of the formatted total, the decimal point included, names the key to tap.
  for (char c : engine::format::Money(secondTotal)) TapNode(Child(Keypad(), "keys", std::string(1, c)));
  TapNode(*Keypad().FindChild("ok"));
  EXPECT_EQ(counter().checkoutCount, 2);
  EXPECT_NEAR(store().cash, startCash + firstTotal + secondTotal, 0.02f);
  EXPECT_EQ(store().exp + StoreDatabase::kExpPerLevel * store().storeLevel, startExp + 2 * CashierTable::kCheckoutExp);
}

}  // namespace
}  // namespace game
