// The shop grown through touches alone: a licence, a section and the cashier bought on
// the computer, then an order of tees and a shelf received, the shelf put in the new
// section and stocked, a new floor chosen, and customers shopping there once the shop opens.

#include "game/checkout/CashierNPC.h"
#include "game/checkout/CashierTable.h"
#include "game/computer/ComputerFixture.h"
#include "game/computer/GrowthPanel.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/Services.h"
#include "game/customers/GameManager.h"
#include "game/finishes/CustomizeStore.h"
#include "game/finishes/DataCustomize.h"
#include "game/props/StoreBoard.h"
#include "game/sections/Section.h"

namespace game {
namespace {
using engine::Vec3;

class GrowTest : public testing::ComputerTest {
 protected:
  // The cell of a piece of furniture on the shop's furniture page.
  engine::Node& FurnitureAdd(const std::string& name) {
    for (const engine::Ref<FurnitureCell>& cell : world->FindFirst<FurniturePanel>(true)->cells)
      if (cell->itemData == &Product(name)) return Find("add", &cell->GetNode());
    throw engine::KeyNotFoundError("no cell of " + name);
  }
  ItemBox* DeliveredBox() const {
    for (const auto& box : store().spawnedItemBoxes)
      if (ItemBox* live = box.TryGet(); live && live->itemData == &Product("CloudcottonTee")) return live;
    return nullptr;
  }
  Container* DeliveredShelf() const {
    for (const auto& container : store().spawnedContainers)
      if (Container* live = container.TryGet(); live && live->containerItem == &Product("OakWallShelf")) return live;
    return nullptr;
  }
  // Runs the game until the condition holds or `seconds` have passed; returns whether it held.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0; t < seconds && !condition(); t += testing::kFrame) Frames(1);
    return condition();
  }
};

TEST_F(GrowTest, AShopGrowsThroughTouchesAlone) {
  Fund(2000, 30);
  store().storeLevel = 3;
  const content::shop::Area& corner = content::shop::kSections[0].floor;

  // A licence, the corner section and the cashier from the manage page.
  OpenComputer();
  Press("tabManage");
  TapNode(Find("buy", &world->FindFirst<LicensePanel>(true)->licenseList[0]->GetNode()));
  Press("subSections");
  TapNode(Find("buy", &world->FindFirst<GrowthPanel>(true)->cellList[0]->GetNode()));
  Section& section = *store().allSections[0];
  EXPECT_FALSE(section.toBeDisable->ActiveSelf()) << "the hoarding is gone";
  Press("subServices");
  Press("buy", &world->FindFirst<HireCashierService>(true)->GetNode());
  EXPECT_TRUE(SceneReferences::Get().gameManager->cashierNpc->GetNode().ActiveSelf()) << "the cashier is at the till";

  // A box of tees and a shelf from the catalogue.
  Press("tabShop");
  TapNode(*Cell("CloudcottonTee").addBtn);
  Press("subFurniture");
  TapNode(FurnitureAdd("OakWallShelf"));
  Press("cart button");
  TapNode(Find("buy", &Find("cart card")));
  ASSERT_FALSE(pc().usingPC);
  Seconds(2);
  ItemBox* box = DeliveredBox();
  Container* shelf = DeliveredShelf();
  ASSERT_TRUE(box && shelf) << "the order has come";
  EXPECT_EQ(box->itemList.size(), 12u);

  // The shelf goes against the corner's back wall, facing the room as a carried piece does, and the tees onto
  // its middle shelf.
  Vec3 middle = shelf->GetTransform().Position() + Vec3(0, 0.8f, 0);
  Approach(middle, middle + Vec3(-1.5f, 0, 0.5f), 1.5f);
  ASSERT_EQ(player().pointingObject.TryGet(), shelf);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), shelf);
  StandAt({-1.5f, 0, 6.2f});
  LookAt({-1.5f, 0, 8.2f});
  Seconds(0.5f);
  ASSERT_TRUE(shelf->canPlace);
  TapButton(shelf->placeBtn);
  Seconds(1.5f);
  Vec3 placed = shelf->GetTransform().Position();
  EXPECT_TRUE(corner.Contains(placed.x, placed.z)) << "the shelf stands in the new section";
  Vec3 at = box->GetTransform().Position();
  Approach(at, at + Vec3(-1.5f, 0, 0), 1.2f);
  ASSERT_EQ(player().pointingObject.TryGet(), box);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), box);
  Frames(2);
  TapButton(box->openBtn);
  Seconds(0.5f);
  ItemArea& area = *shelf->itemAreas[1];
  Vec3 front = area.GetTransform().TransformPoint({0, 0.1f, 0});
  Approach(front, front + shelf->GetTransform().Forward(), 1.2f);
  ASSERT_EQ(box->pointingArea.TryGet(), &area);
  for (int i = 0; i < 12; ++i) {
    TapButton(box->placeItemBtn);
    Seconds(0.2f);
  }
  EXPECT_EQ(area.itemList.size(), 12u);
  EXPECT_EQ(store().displayedItems.size(), 12u) << "stocked and on sale";
  // The empty box is thrown back into the hall and cleared away with the others.
  LookAt({-1.5f, 1, 4});
  TapButton(player().throwBtn);
  Seconds(1);
  engine::Ref<ItemBox> empty(*box);
  OpenComputer();
  Press("tabManage");
  Press("buy", &world->FindFirst<GarbageService>(true)->GetNode());
  EXPECT_FALSE(empty) << "the empty box is gone";

  // A new floor goes down.
  Press("tabDecor");
  Press("open");
  ASSERT_FALSE(pc().usingPC);
  CustomizeStore& screen = CustomizeStore::Instance();
  TapNode(screen.img[1]->GetNode());
  Frames(2);
  const auto& floors = CustomizeStore::Finishes(TypeItem::floor);
  int cash = 1;
  while (floors[static_cast<size_t>(cash)]->typeUnlock != DataCustomize::Type::Cash) ++cash;
  ItemCustomize& cell = *screen.floors[static_cast<size_t>(cash)];
  TapNode(cell.icon->GetNode());
  TapNode(*cell.btnCash);
  Seconds(2.2f);
  EXPECT_EQ(screen.mat1->GetTexture("_FloorTex"), screen.textureFloor[static_cast<size_t>(cash)].TryGet());
  TapNode(Find("close", &screen.GetNode()));
  Seconds(0.5f);
  EXPECT_EQ(screen.mat1->GetTexture("_FloorTex"), screen.textureFloor[static_cast<size_t>(cash)].TryGet())
      << "the chosen floor stays";

  // The sign turns to open, and customers find the tees in the corner and pay the cashier.
  StandAt({-1.6f, 0, -1.5f});
  LookAt(StoreBoard::Instance->GetTransform().Position());
  ASSERT_EQ(player().pointingObject.TryGet(), StoreBoard::Instance.TryGet());
  Tap(Centre(), 0.1f);
  ASSERT_TRUE(SceneReferences::Get().gameManager->autoSpawn);
  int paid = 0;
  SceneReferences::Get().cashierTable->paymentSuccess.Add(engine::Callback<>::Function(nullptr, [&paid] { ++paid; }));
  float before = store().cash;
  EXPECT_TRUE(RunUntil([&] { return paid > 0; }, 240)) << "a customer shopped in the new section";
  EXPECT_LT(area.itemList.size(), 12u);
  EXPECT_GT(store().cash, before);
}

}  // namespace
}  // namespace game
