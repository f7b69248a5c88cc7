// The cart: lines by product, totals, the steppers, the voucher and the purchase,
// which goes to the delivery and into the save in the frame that takes the cash.

#include "engine/storage/Preferences.h"
#include "game/computer/ComputerFixture.h"
#include "game/delivery/Deliverer.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

class CartTest : public testing::ComputerTest {
 protected:
  // CloudcottonTee: 7.50 a unit, 12 to the box, a box 90.00.
  ItemSO& tee() const { return Product("CloudcottonTee"); }
  ItemSO& jeans() const { return Product("EasyfitJeans"); }
  // The price of one package, which is what the cart charges for. Taking it from the product keeps
  // the expected sums right when the catalogue's prices change.
  static float Box(const ItemSO& item) { return item.packagePrice * static_cast<float>(item.packageSize); }
  Deliverer& deliverer() const { return *SceneReferences::Get().deliverer; }
};

TEST_F(CartTest, PackagesOfOneProductMakeOneLineAndTheTotalsFollow) {
  shop().AddToCart(tee(), 3);
  EXPECT_FLOAT_EQ(shop().totalPrice, 3 * Box(tee()));
  EXPECT_EQ(shop().totalPackageCount, 3);
  shop().AddToCart(jeans(), 1);
  shop().AddToCart(tee(), 2);
  // The second lot of tees joins the first line and opens no third one: 3 + 2 = 5 beside 1 package
  // of jeans, which makes the "6" shown below.
  ASSERT_EQ(shop().orders.size(), 2u);
  EXPECT_EQ(shop().orders[0].amount, 5);
  EXPECT_EQ(shop().orders[1].amount, 1);
  EXPECT_EQ(shop().totalPriceText->GetText(), engine::format::Money(5 * Box(tee()) + Box(jeans())));
  EXPECT_EQ(shop().totalPackage->GetText(), "6");
  EXPECT_EQ(Notice(), Message("itemAdded"));
}

TEST_F(CartTest, CellStepsNeverGoBelowOneAndCartLinesGoAtZero) {
  OpenComputer();
  ProductCell& cell = Cell("CloudcottonTee");
  for (int i = 0; i < 3; ++i) cell.AddAmount(-1);
  EXPECT_EQ(cell.amount, 1);
  // From the floor of 1 this gives 3, so the cell shows three boxes, 270.00 for the tee.
  cell.AddAmount(2);
  EXPECT_FLOAT_EQ(cell.totalPrice, 3 * Box(tee()));
  shop().AddToCart(tee(), 2);
  shop().AddToCart(jeans(), 1);
  shop().OpenCart();
  Seconds(0.3f);
  ASSERT_EQ(shop().instancedOrderUI.size(), 2u);
  OrderUI& teeLine = *shop().instancedOrderUI[0];
  EXPECT_EQ(teeLine.Price->GetText(), "7.5") << "the unit price in its shortest form";
  teeLine.AddAmount(1);
  EXPECT_EQ(shop().orders[0].amount, 3);
  EXPECT_EQ(shop().cartTotal->GetText(), engine::format::Money(3 * Box(tee()) + Box(jeans())));
  // 3 - 5 is -2, which removes the line just as 0 would. The row leaves the list with it, so
  // teeLine must not be used after this.
  teeLine.AddAmount(-5);
  Frames(1);
  ASSERT_EQ(shop().orders.size(), 1u) << "a line taken to zero or below goes";
  EXPECT_EQ(shop().instancedOrderUI.size(), 1u);
  EXPECT_FLOAT_EQ(shop().totalPrice, Box(jeans()));
  EXPECT_EQ(shop().totalPackageCount, 1);
}

TEST_F(CartTest, ACartWithADiscountNeverCostsLessThanNothingAndAnEmptyOneCostsExactlyNothing) {
  shop().AddToCart(tee(), 1);
  shop().AddToCart(jeans(), 1);
  // Set by hand to bring the total below the price of the line deleted next. Subtracting the
  // jeans' box would leave minus half a box; the expected total is the remaining tee line at its
  // full 90.00.
  shop().totalPrice = Box(jeans()) / 2;  // a voucher's discount took half of the whole
  shop().DeleteOrder(shop().orders[1]);
  EXPECT_FLOAT_EQ(shop().totalPrice, Box(tee())) << "the lines that are left";
  shop().DeleteOrder(shop().orders[0]);
  // An exact comparison, so not even a rounding remainder may stay in an empty cart.
  EXPECT_EQ(shop().totalPrice, 0);
  EXPECT_EQ(shop().totalPackageCount, 0);
}

TEST_F(CartTest, ExactCashBuysAndTheOrderIsSavedWithTheCashInTheSameFrame) {
  OpenComputer();
  // Exactly the price, 180.00, so a purchase that asked for more cash than the total would fail
  // here.
  Fund(2 * Box(tee()));
  shop().AddToCart(tee(), 2);
  Press("cart button");
  TapNode(Find("buy", &Find("cart card")));
  EXPECT_FALSE(pc().usingPC) << "a purchase leaves the computer";
  EXPECT_EQ(store().cash, 0);
  EXPECT_EQ(Notice(), Message("orderComplete"));
  EXPECT_TRUE(shop().orders.empty());
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(engine::prefs::GetFloat(SaveManager::kMoneyKey, -1), 0);
  std::string world = engine::prefs::GetString(SaveManager::kWorldKey);
  // Compared as text, so the match also depends on the order of the keys and on there being no
  // spaces. Index 0 with amount 2 is the order of two tee packages.
  EXPECT_NE(world.find(R"("orders":[{"itemDataindex":0,"amount":2}])"), std::string::npos) << world;
  EXPECT_EQ(shop().buyCount, 1);
}

TEST_F(CartTest, AnEmptyCartOrShortCashBuysNothing) {
  OpenComputer();
  Fund(10);
  // An empty cart costs nothing and 10 would cover it, so this refusal can only come from the cart
  // being empty. The next one comes from a box at 90.00.
  shop().Buy();
  EXPECT_EQ(Notice(), Message("cartEmpty"));
  shop().AddToCart(tee(), 1);
  shop().Buy();
  EXPECT_EQ(Notice(), Message("notEnoughMoney"));
  EXPECT_EQ(store().cash, 10);
  EXPECT_EQ(shop().orders.size(), 1u) << "the cart stays";
  Seconds(0.5f);
  EXPECT_TRUE(BankPanel::Instance->GetNode().ActiveInHierarchy()) << "the bank page opens";
  EXPECT_TRUE(BankPanel::Instance->cash->highlighted) << "at its cash section";
  EXPECT_EQ(shop().buyCount, 0);
}

TEST_F(CartTest, AVoucherComesAfterFiveOrdersAtTheLatestAndDecliningBuysAtTheFullPrice) {
  // Far more than twelve boxes cost, 1080.00 in all, so no order is refused for want of cash.
  Fund(100000);
  int offers = 0;
  for (int order = 0; order < 12; ++order) {
    shop().AddToCart(tee(), 1);
    shop().Buy();
    Frames(1);
    // Without an offer the order has already been bought. With one it waits, and the cash is taken
    // only when the voucher is answered.
    if (!shop().voucher->GetNode().ActiveSelf()) continue;
    ++offers;
    EXPECT_EQ(shop().buyCount, 0) << "an offer starts the count again";
    float cash = store().cash;
    shop().ApplyVoucher(false);
    EXPECT_FLOAT_EQ(store().cash, cash - Box(tee()));
    EXPECT_EQ(shop().buyCount, 1) << "the declined order is the first of the next run";
    Seconds(0.5f);
  }
  // At the latest the offers fall on the 6th and the 11th order: five are bought, then the
  // declined order counts as the first of the next five.
  EXPECT_GE(offers, 2);
  EXPECT_LE(shop().buyCount, StorePanel::kMostOrders);
}

TEST_F(CartTest, AGrantedVoucherTakesItsDiscountOffTheOrder) {
  AdsManager::instance->InitMaxSDK();
  Seconds(4);
  Fund(1000);
  shop().AddToCart(tee(), 1);
  shop().OpenVoucher();
  // Set after the voucher is opened, so the expected price rests on a known percentage whatever
  // opening it chose.
  shop().discountValue = 25;
  shop().ApplyVoucher(true);
  Seconds(16);
  // A quarter of 90.00 is 22.50, so the order costs 67.50 and 932.50 is left. The discount is
  // rounded to the cent, halves to even, before it is taken off.
  EXPECT_FLOAT_EQ(store().cash, 1000 - (Box(tee()) - engine::mathf::RoundHalfEven(Box(tee()) * 0.25f, 2)));
  EXPECT_FALSE(shop().voucher->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace game
