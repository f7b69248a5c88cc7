// Deliveries: each order is taken from the queue in one frame and unloaded from the
// next, a box (or a piece of furniture) every half second, each worth experience.

#include "content/Content.h"
#include "engine/storage/Preferences.h"
#include "game/delivery/Deliverer.h"
#include "game/inventory/InventoryFixture.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

class DelivererTest : public testing::InventoryTest {
 protected:
  Deliverer& deliverer() const { return *SceneReferences::Get().deliverer; }
  Order Of(const char* product, int amount) const { return Order(Product(product), amount); }
  std::vector<ItemBox*> Boxes() const {
    std::vector<ItemBox*> boxes;
    for (const auto& box : store().spawnedItemBoxes)
      if (ItemBox* live = box.TryGet()) boxes.push_back(live);
    return boxes;
  }
};

TEST_F(DelivererTest, AnOrderOfThreeArrivesAsThreeFullBoxesHalfASecondApart) {
  std::vector<ItemType> delivered;
  deliverer().delivered.Add(engine::Callback<ItemType>::Function(nullptr, [&](ItemType t) { delivered.push_back(t); }));
  int exp = store().exp;
  deliverer().AddOders({Of("CloudcottonTee", 3)}, true);
  Frames(1);
  EXPECT_TRUE(deliverer().delivering);
  EXPECT_EQ(deliverer().orderIndex, 1);
  Frames(1);
  EXPECT_EQ(Boxes().size(), 1u) << "the first box comes as the order is delivered";
  EXPECT_EQ(Notice(), Message("packageDelivered"));
  Seconds(0.4f);
  EXPECT_EQ(Boxes().size(), 1u);
  Seconds(0.7f);
  ASSERT_EQ(Boxes().size(), 3u);
  for (ItemBox* box : Boxes()) {
    EXPECT_EQ(box->itemList.size(), 12u);
    EXPECT_EQ(box->itemData.TryGet(), &Product("CloudcottonTee"));
    EXPECT_EQ(box->GetNode().Name(), "box/boxtshirt12");
  }
  EXPECT_EQ(delivered, std::vector<ItemType>(3, ItemType::Product));
  EXPECT_EQ(store().exp, exp + 3 * Deliverer::kMinExp) << "50 a box up to level 5";
}

TEST_F(DelivererTest, AtLevelSixABoxIsWorthSixtyAndFurnitureFallsWithoutABox) {
  store().storeLevel = 6;
  int exp = store().exp;
  deliverer().AddOders({Of("ClothesRail", 2)}, true);
  Seconds(1.5f);
  EXPECT_TRUE(Boxes().empty());
  int rails = 0;
  std::vector<Container*> containers;
  world->FindAll(containers);
  for (Container* c : containers) rails += c->containerItem == &Product("ClothesRail");
  EXPECT_EQ(rails, 2);
  EXPECT_EQ(store().exp, exp + 2 * 60);
}

TEST_F(DelivererTest, TheOrderCountGoesRoundAtFifty) {
  deliverer().orderIndex = 49;
  deliverer().AddOders({Of("CloudcottonTee", 0), Of("CloudcottonTee", 0)}, false);
  Frames(1);
  EXPECT_EQ(deliverer().orderIndex, 0);
  Frames(2);
  EXPECT_EQ(deliverer().orderIndex, 1) << "a long queue drains one order every two frames";
  Seconds(1);
  EXPECT_TRUE(Boxes().empty()) << "an order of nothing brings nothing";
}

TEST_F(DelivererTest, PackagesPaidForAndNotYetUnloadedWaitInTheSaveAsAnOrder) {
  deliverer().AddOders({Of("CloudcottonTee", 3), Of("EasyfitJeans", 1)}, true);
  Frames(2);
  ASSERT_EQ(Boxes().size(), 1u);
  std::vector<Order> pending = deliverer().PendingOrders();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].amount, 2) << "two tee boxes are still to come";
  EXPECT_EQ(pending[1].itemDataindex, Of("EasyfitJeans", 1).itemDataindex) << "the jeans, just taken";
  SceneReferences::Get().saveManager->SaveWorld();
  Frames(1);

  // The next start puts them back in the queue and brings them.
  world->LoadScene(content::kGameScene);
  Seconds(2);
  int tees = 0, jeans = 0;
  for (ItemBox* box : Boxes()) {
    tees += box->itemData == &Product("CloudcottonTee");
    jeans += box->itemData == &Product("EasyfitJeans");
  }
  // The box unloaded before the save comes back, two are still to come, and with no shelf in the
  // store the resumed objective chain sets out the starting shelf with its box of tees.
  EXPECT_EQ(tees, 4);
  EXPECT_EQ(jeans, 1);
}

}  // namespace
}  // namespace game
