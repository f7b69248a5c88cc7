#include <set>

#include "content/ShopLayout.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/OpenShopFixture.h"
#include "game/pricing/SetPrice.h"
#include "game/sections/Section.h"
#include "game/store/DisplayNames.h"

namespace game {
namespace {

TEST(CustomerPriceTest, NeverRefusesAtTheMarketPriceAndAlwaysFarAboveIt) {
  struct Case {
    float price, roll;
    bool refuses;
  };
  // A market price of 10 and a sensitivity of 2: the chance grows to certainty at 15.
  const Case cases[] = {{9, 0, false},         {10, 0, false},    {12.5f, 0.49f, true},
                        {12.5f, 0.51f, false}, {15.01f, 1, true}, {40, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(CustomerCollectState::Refuses(c.price, 10, 2, c.roll), c.refuses) << c.price << " rolled " << c.roll;
}

class CustomerRulesTest : public testing::OpenShopTest {
 protected:
  // A customer just in from the street, past its first frame.
  CustomerFSM& NewCustomer() {
    CustomerFSM& customer = world->Instantiate(*customers().npcPrefab.front(),
                                               content::shop::kCustomerSpawns[0].position, engine::QuatIdentity());
    Frames(1);
    return customer;
  }
  // A customer who took `product` and is on its way to the back of the queue, from the street.
  CustomerFSM& WalkingToTheQueue(std::string_view product) {
    CustomerFSM& customer = NewCustomer();
    engine::Node& unit = engine::assets::Find<ItemSO>(product)->Spawn1({0, -5, 0}, engine::QuatIdentity());
    customer.collectedItems.emplace_back(*unit.GetComponent<Item>());
    customer.UpdateQueue(counter().AddCustomerToQueue(customer));
    customers().customers.emplace_back(customer);
    return customer;
  }
  CustomerMoveState* Walk(CustomerFSM& customer) const {
    return dynamic_cast<CustomerMoveState*>(customer.currentState.TryGet());
  }
  void Unlock(int sections) {
    store().sectionsUnlocked.clear();
    for (int i = 0; i < sections; ++i) store().sectionsUnlocked.emplace_back(store().allSections.front()->sectionData);
  }
};

TEST_F(CustomerRulesTest, TheShopHoldsMoreCustomersWithEverySecondSectionUpToNine) {
  const std::pair<int, int> caps[] = {{0, 5}, {1, 5}, {2, 6}, {3, 6}, {8, 9}, {12, 9}};
  for (auto [sections, cap] : caps) {
    Unlock(sections);
    EXPECT_EQ(customers().CustomerCap(), cap) << sections << " sections";
  }
  customers().SpawnNpc();
  EXPECT_TRUE(customers().customers.empty()) << "nothing on display, nobody comes";
  StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
               "CloudcottonTee", 12);
  Unlock(2);
  for (int i = 0; i < 10; ++i) customers().SpawnNpc();
  EXPECT_EQ(customers().customers.size(), 6u);
}

TEST_F(CustomerRulesTest, NobodyComesInAfterEightInTheEvening) {
  StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
               "CloudcottonTee", 12);
  refs().daynightManager->dayNightCycleVipPro->hour = 21;
  Frames(2);  // the clock reads the hour
  OpenShop();
  Seconds(1);
  EXPECT_TRUE(customers().customers.empty());
  refs().daynightManager->dayNightCycleVipPro->hour = 20.5f;
  Frames(2);
  EXPECT_EQ(customers().customers.size(), 1u);
}

// A customer wants one to four of what is shown, all of a small display at most, and up to six
// in a well-stocked shop.
TEST_F(CustomerRulesTest, WishesAreDrawnFromWhatIsShownAndGrowWithAFullShop) {
  std::vector<engine::Ref<Item>> units;
  for (int i = 0; i < 31; ++i)
    units.emplace_back(*engine::assets::Find<ItemSO>("CloudcottonTee")
                            ->Spawn1({0, -5, static_cast<float>(i)}, engine::QuatIdentity())
                            .GetComponent<Item>());
  const std::pair<size_t, size_t> mostWishes[] = {{3, 3}, {4, 4}, {5, 4}, {30, 4}, {31, 6}};
  for (auto [shown, most] : mostWishes) {
    size_t fewest = units.size(), largest = 0;
    for (int draw = 0; draw < 40; ++draw) {
      store().displayedItems.assign(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(shown));
      CustomerFSM& customer = NewCustomer();
      fewest = std::min(fewest, customer.wantedItems.size());
      largest = std::max(largest, customer.wantedItems.size());
      engine::Destroy(customer.GetNode());
      Frames(1);
    }
    EXPECT_EQ(fewest, 1u) << shown << " shown";
    EXPECT_EQ(largest, most) << shown << " shown";
  }
}

// The first payment of a session is cash, the second a card. Cash is the exact total, a note
// that covers it or a generous one; a total above every note gets one of the smallest.
TEST_F(CustomerRulesTest, CashCoversTheTotalUnlessItIsAboveEveryNote) {
  CustomerFSM& customer = NewCustomer();
  const std::vector<float>& notes = customer.cashAmountToGive;
  ASSERT_GT(notes.size(), 6u);
  auto& cash = *customer.cash->GetComponent<CashReceiveMethod>();
  const float aboveAll = notes.back() + 10;
  for (float total : {7.45f, aboveAll}) {
    std::set<float> offered;
    for (int round = 0; round < 60; ++round) {
      counter().checkoutCount = 0;
      customer.OnItemCheckoutDone(total);
      ASSERT_TRUE(customer.cash->ActiveSelf());
      ASSERT_FALSE(customer.card->ActiveSelf());
      offered.insert(cash.money);
      customer.cash->SetActive(false);
    }
    EXPECT_TRUE(offered.contains(total)) << "sometimes the exact sum";
    EXPECT_GT(offered.size(), 2u) << "and notes besides";
    for (float money : offered) {
      if (total < aboveAll)
        EXPECT_GE(money, total) << "enough for " << total;
      else
        EXPECT_TRUE(money == total || money <= notes[5]) << money << " for a total above every note";
    }
  }
  counter().checkoutCount = 1;
  customer.OnItemCheckoutDone(7.45f);
  EXPECT_TRUE(customer.card->ActiveSelf()) << "the second customer of a session pays by card";
  EXPECT_FALSE(customer.cash->ActiveSelf());
}

// A customer who cannot reach its place in the queue gives it up and the ones behind move up;
// one who cannot reach the way out either is taken out of the shop.
TEST_F(CustomerRulesTest, AGivenUpPlaceMovesTheQueueUpAndAnUnreachableExitFreesTheCustomer) {
  CustomerFSM& front = CustomerAtCounter({"CloudcottonTee"});
  CustomerFSM& stuck = WalkingToTheQueue("DaisyCropTee");
  CustomerFSM& behind = WalkingToTheQueue("EasyfitJeans");
  Frames(2);
  ASSERT_EQ(counter().npcQueue.size(), 3u);
  Walk(stuck)->moveTime = CustomerMoveState::kGiveUpSeconds + 1;
  Frames(2);
  ASSERT_EQ(counter().npcQueue.size(), 2u);
  EXPECT_EQ(counter().npcQueue[0], engine::Ref<CustomerFSM>(front)) << "the one at the counter keeps its place";
  EXPECT_EQ(counter().npcQueue[1], engine::Ref<CustomerFSM>(behind));
  ASSERT_TRUE(Walk(behind));
  EXPECT_EQ(Walk(behind)->targetDestination, counter().queuePos[1]->Position());
  ASSERT_EQ(Walk(stuck), stuck.moveToZero.TryGet());
  EXPECT_FALSE(stuck.speechText->GetText().empty()) << "it says why it leaves";
  // A world canvas reads from behind its forward axis, so that axis points away from the eye.
  engine::Transform& line = engine::Canvas::RootOf(stuck.speechText->GetNode())->GetTransform();
  EXPECT_LT(glm::dot(line.Forward(), refs().mainCam->GetTransform().Position() - line.Position()), 0)
      << "its line reads the right way round";

  engine::Ref<CustomerFSM> gone = stuck;
  Walk(stuck)->moveTime = CustomerMoveState::kGiveUpSeconds + 1;
  Frames(2);
  EXPECT_FALSE(gone);
  EXPECT_EQ(customers().customers.size(), 1u) << "its place under the cap is free";
}

// Closing sends out everybody who holds nothing; those with goods go on to pay.
TEST_F(CustomerRulesTest, ClosingTheShopSendsTheEmptyHandedOut) {
  StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
               "CloudcottonTee", 12);
  OpenShop();
  ASSERT_EQ(customers().customers.size(), 1u) << "the open shop lets the first customer in at once";
  CustomerFSM& browsing = *customers().customers.front();
  CustomerFSM& paying = WalkingToTheQueue("DaisyCropTee");
  Frames(2);
  customers().autoSpawn = false;
  Frames(2);
  EXPECT_EQ(Walk(browsing), browsing.moveToZero.TryGet());
  EXPECT_EQ(Walk(paying), paying.moveToCashierState.TryGet());
}

// A customer put off by the price names the product in the player's language.
TEST_F(CustomerRulesTest, ACustomerPutOffByThePriceNamesTheProductInThePlayersLanguage) {
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  ItemSO& product = *engine::assets::Find<ItemSO>("CloudcottonTee");
  StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
               "CloudcottonTee", 12);
  product.SetPrice(product.marketPrice * SetPrice::kCeiling);
  OpenShop();
  std::string said;
  for (int frame = 0; frame < 180 * 60 && said.empty(); ++frame) {
    Frames(1);
    for (const engine::Ref<CustomerFSM>& customer : customers().customers)
      if (customer && !customer->speechText->GetText().empty()) said = customer->speechText->GetText();
  }
  ASSERT_FALSE(said.empty()) << "nobody was put off";
  EXPECT_NE(said.find(DisplayName(product)), std::string::npos) << said;
  EXPECT_EQ(said.find(product.itemName), std::string::npos) << said;
  EXPECT_EQ(said.find(product.itemBrand), std::string::npos) << said;
}

}  // namespace
}  // namespace game
