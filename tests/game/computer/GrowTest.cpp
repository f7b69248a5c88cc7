// The shop grown through touches alone: a licence and an order on the computer, the
// boxes and the shelf received, placed and stocked, a section opened and its floor
// walked, and a new floor chosen on the finish screen.

#include "game/computer/ComputerFixture.h"
#include "game/computer/GrowthPanel.h"
#include "game/computer/LicensePanel.h"
#include "game/finishes/CustomizeStore.h"
#include "game/finishes/DataCustomize.h"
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
};

TEST_F(GrowTest, AShopGrowsThroughTouchesAlone) {
  Fund(2000, 100);
  store().storeLevel = 2;

  // A licence, then a box of tees and a shelf from the catalogue.
  OpenComputer();
  Press("tabManage");
  TapNode(Find("buy", &world->FindFirst<LicensePanel>(true)->licenseList[0]->GetNode()));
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

  // The shelf goes against the hall's wall and the tees onto its middle shelf.
  Vec3 middle = shelf->GetTransform().Position() + Vec3(0, 0.8f, 0);
  Approach(middle, middle + Vec3(-1.5f, 0, 0.5f), 1.5f);
  ASSERT_EQ(player().pointingObject.TryGet(), shelf);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), shelf);
  StandAt({-4.6f, 0, 2.2f});
  LookAt({-4.6f, 0, 0.2f});
  Seconds(0.5f);
  ASSERT_TRUE(shelf->canPlace);
  TapButton(shelf->placeBtn);
  Seconds(1.5f);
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
  TapButton(player().throwBtn);
  Seconds(1);

  // A section opens its floor, and a new floor goes down.
  OpenComputer();
  Press("tabManage");
  Press("subSections");
  TapNode(Find("buy", &world->FindFirst<GrowthPanel>(true)->cellList[0]->GetNode()));
  Section& corner = *store().allSections[0];
  EXPECT_FALSE(corner.toBeDisable->ActiveSelf()) << "the hoarding is gone";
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

  // The player walks into the new corner.
  const content::shop::Area& floor = content::shop::kSections[0].floor;
  StandAt(floor.Centre());
  Seconds(0.5f);
  EXPECT_TRUE(floor.Contains(player().GetTransform().Position().x, player().GetTransform().Position().z));
}

}  // namespace
}  // namespace game
