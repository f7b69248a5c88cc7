// The store's state: experience and levels, energy, spends, the random draw of
// displayed goods and the bounds of the world.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/developer/CheatManager.h"
#include "game/inventory/Item.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
using engine::Vec3;

// One node carries the store, the cheats and the box factory. The fixture wires them into
// SceneReferences by hand, so a component that looks up another through it finds the ones made
// here.
class StoreDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Node& node = engine::Node::Create("store");
    refs = &node.AddComponent<SceneReferences>();
    store = &node.AddComponent<StoreDatabase>();
    cheats = &node.AddComponent<CheatManager>();
    refs->storeDatabase = store;
    refs->cheatManager = cheats;
    refs->itemBoxFactory = node.AddComponent<ItemBoxFactory>();
    // Keeps each notification as a (level, exp) pair in order, so a test can check both how many
    // levels were climbed and what was reported for each.
    store->onLevelUpdate.Add(engine::Callback<int, int>::Function(
        nullptr, [this](int level, int exp) { levelUps.emplace_back(level, exp); }));
  }
  Item& Unit(const std::string& name) { return engine::Node::Create(name).AddComponent<Item>(); }

  engine::World world;
  SceneReferences* refs = nullptr;
  StoreDatabase* store = nullptr;
  CheatManager* cheats = nullptr;
  std::vector<std::pair<int, int>> levelUps;
};

TEST_F(StoreDatabaseTest, ExperienceClimbsALevelForEachThousandTimesTheLevelLeft) {
  store->AddExp(2500);
  EXPECT_EQ(store->storeLevel, 2);
  EXPECT_EQ(store->exp, 1500);
  // At level 1 the next level costs 1 * 1000, so 2500 leaves 1500, which is short of the 2000 that
  // level 2 asks. The callback reports 0 experience, not the 1500 left over.
  EXPECT_EQ(levelUps, (std::vector<std::pair<int, int>>{{2, 0}}));
  store->storeLevel = 1;
  store->exp = 0;
  levelUps.clear();
  // One call may climb several levels: 3500 - 1000 - 2000 leaves 500 at level 3, with one
  // notification per level.
  store->AddExp(3500);
  EXPECT_EQ(store->storeLevel, 3);
  EXPECT_EQ(store->exp, 500);
  EXPECT_EQ(levelUps.size(), 2u);
}

// Mended: no sum wraps round, however much is added, and the level stays at 1 or more.
TEST_F(StoreDatabaseTest, NoLevelExperienceOrEnergySumOverflows) {
  constexpr int kMost = std::numeric_limits<int>::max();
  cheats->SetLevel(kMost);
  store->exp = kMost - 10;
  // The sum of the two would pass the largest int, so the experience stops at that limit. The next
  // level's price, level * 1000, does not fit an int either, so no level is climbed.
  store->AddExp(kMost);
  EXPECT_EQ(store->storeLevel, kMost) << "too high a level to climb further";
  EXPECT_EQ(store->exp, kMost);
  store->exp = 0;
  cheats->SetLevel(0);
  EXPECT_EQ(store->storeLevel, 1);
  cheats->SetLevel(-7);
  EXPECT_EQ(store->storeLevel, 1);

  store->energy = kMost - 1;
  EXPECT_TRUE(store->AddEnergy(10, "Cheat", false));
  EXPECT_EQ(store->energy, kMost);
  store->energy = 3;
  // A spend larger than the balance is refused whole: the 3 stays and is not cut to 0.
  EXPECT_FALSE(store->AddEnergy(-5, "Cheat", false));
  EXPECT_EQ(store->energy, 3);
  EXPECT_TRUE(store->AddEnergy(-3, "Cheat", false));
  EXPECT_EQ(store->energy, 0);
  // The smallest int has no positive counterpart in int, so a test that negates the amount before
  // comparing would overflow here.
  EXPECT_FALSE(store->AddEnergy(std::numeric_limits<int>::min(), "Cheat", false));
}

TEST_F(StoreDatabaseTest, ASpendTheBalanceCoversExactlyGoesThroughAndCashMayGoBelowZero) {
  LicenseSO license;
  license.price = 400;
  store->cash = 400;
  EXPECT_TRUE(store->PurchaseLicense(license));
  EXPECT_EQ(store->cash, 0);
  EXPECT_EQ(store->licenses.size(), 1u);
  EXPECT_FALSE(store->PurchaseLicense(license));
  // Unlike energy, cash has no floor in AddCash; only a purchase is held to the balance.
  store->AddCash(-12.5f, "Tax", false, false);
  EXPECT_EQ(store->cash, -12.5f);
}

TEST_F(StoreDatabaseTest, ARandomDrawTakesNoneFromTooFewAndShufflesTheListItself) {
  Item& a = Unit("a");
  Item& b = Unit("b");
  store->DisplayItem(a);
  store->DisplayItem(b);
  store->DisplayItem(a);
  EXPECT_EQ(store->displayedItems.size(), 2u) << "a unit is listed once";
  // Asking for more than is displayed gives an empty result, not a shorter one, and leaves the
  // list unshuffled.
  EXPECT_TRUE(store->GetRandomItemData(3).empty());
  EXPECT_EQ(store->displayedItems[0].TryGet(), &a) << "the order is left as it was";
  Item& c = Unit("c");
  store->DisplayItem(c);
  // A fixed seed makes the shuffle the same on every run.
  engine::Random::Shared().Seed(7);
  auto drawn = store->GetRandomItemData(3);
  ASSERT_EQ(drawn.size(), 3u);
  // Drawing all three returns the whole list, so equal order shows that displayedItems itself was
  // shuffled and not a copy.
  EXPECT_TRUE(std::ranges::equal(drawn, store->displayedItems));
  store->RemoveItem(b);
  EXPECT_EQ(store->displayedItems.size(), 2u);
}

TEST_F(StoreDatabaseTest, AnythingNotFiniteOrFarOutIsOutOfBounds) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // With limits of 1000 sideways and 100 downwards, exactly -1000 is still inside while 1001 is
  // out. NaN compares false with every number, so a plain "greater than the limit" test would let
  // it pass as inside.
  const std::pair<Vec3, bool> cases[] = {{{0, -150, 0}, true},   {{0, -90, 0}, false}, {{1001, 0, 0}, true},
                                         {{0, 0, -1000}, false}, {{0, kInf, 0}, true}, {{std::nanf(""), 0, 0}, true},
                                         {{0, 0, kInf}, true}};
  for (auto [at, out] : cases) EXPECT_EQ(StoreDatabase::CheckOutOfBound(at, 1000, 100), out) << at.x << " " << at.y;
}

TEST_F(StoreDatabaseTest, ADevelopmentBoxOutsideTheListSpawnsNothing) {
  cheats->SpawnItemBox(-1);
  cheats->SpawnItemBox(0);
  EXPECT_TRUE(store->spawnedItemBoxes.empty());
}

}  // namespace
}  // namespace game
