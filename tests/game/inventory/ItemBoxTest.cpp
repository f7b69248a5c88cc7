// Boxes: the model the factory picks, a full box's units, taking units back (an
// empty box takes up a product of its own family), refusals, and lost boxes coming back.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/inventory/InventoryFixture.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
using engine::Vec3;

// Adds shelves of shoes and empty boxes to the inventory fixture, and a way to hold a box aimed at
// a shelf area, which taking and placing units depend on.
class ItemBoxTest : public testing::InventoryTest {
 protected:
  // A standing shoe wall whose first area shows `count` units of the product.
  ItemArea& ShoeShelf(const char* product, int count, Vec3 at) {
    // The wall is turned by 0 degrees and made kinematic by Furniture(), so it stays where the aim
    // is worked out. The area used is the one at index 1 of its list.
    Container& wall = Furniture("ShoeWall", at, 0);
    ItemArea& area = *wall.itemAreas[1];
    for (int i = 0; i < count; ++i) EXPECT_TRUE(area.DisplayItem(Unit(Product(product))));
    return area;
  }
  // The box in the hand, open, aimed at the area.
  void HoldAt(ItemBox& held, ItemArea& area) {
    player().PickUp(held);
    held.Open();
    // The aim is 0.1 above the area's origin in the area's own space. The starting point lies one
    // unit against the area's forward direction, so the player ends up looking along that
    // direction.
    Vec3 front = area.GetTransform().TransformPoint({0, 0.1f, 0});
    Approach(front, front + area.GetTransform().Forward() * -1.0f + Vec3(0, 0, 0), 1.0f);
    // The buttons and refusals tested later depend on this aim, so a missed look is reported here
    // and not as a missing button.
    ASSERT_EQ(held.pointingArea.TryGet(), &area);
  }
  ItemBox& EmptyBox(BoxType family, int size) {
    // Without a product the factory has only the family and size to go by, and the box starts with
    // no itemData.
    auto& empty = *dynamic_cast<ItemBox*>(factory().SpawnBox(nullptr, family, size));
    Frames(2);
    return empty;
  }
};

TEST_F(ItemBoxTest, TheFactoryPicksTheBoxModelByFamilyAndSize) {
  // The size is not simply rounded up to the next model: 4 bags give boxBag10 while 5 give
  // boxBag5, and 6 pairs of shoes give boxShoe5. A size of 0 still yields a model. The table holds
  // these choices fixed.
  const std::tuple<BoxType, int, const char*> cases[] = {
      {BoxType::BoxBag, 4, "boxBag10"},        {BoxType::BoxBag, 5, "boxBag5"},
      {BoxType::BoxBag, 12, "boxBag15"},       {BoxType::BoxTshirt, 12, "boxtshirt12"},
      {BoxType::BoxTshirt, 17, "boxtshirt24"}, {BoxType::BoxShoe, 6, "boxShoe5"},
      {BoxType::BoxGlass, 16, "boxglass24"},   {BoxType::Boxfume, 0, "boxPerfume6"},
      {BoxType::BoxJean, 7, "boxjean10"},
  };
  for (auto [family, size, name] : cases)
    EXPECT_EQ(factory().BoxFor(family, size)->GetNode().Name(), std::string("box/") + name) << name;
}

TEST_F(ItemBoxTest, ADeliveredBoxHoldsAPackageInItsGridWithItsProductsPrintAndIcon) {
  ItemSO& satchel = Product("CitySatchel");
  auto& full = *dynamic_cast<ItemBox*>(factory().SpawnBox(satchel));
  Frames(2);
  // The one-argument form fills the box with the product's own package size, unlike the form that
  // takes a count.
  EXPECT_EQ(static_cast<int>(full.itemList.size()), satchel.packageSize);
  EXPECT_EQ(full.itemData.TryGet(), &satchel);
  EXPECT_EQ(full.GetNode().Name(), "box/boxBag5");
  EXPECT_EQ(full.sp->GetMaterial()->GetTexture("_MainTex"), satchel.itemIcon->GetTexture());
  const std::vector<uint8_t> icon = satchel.itemIcon->GetTexture()->ReadPixels();
  EXPECT_TRUE(std::ranges::any_of(icon, [](uint8_t v) { return v != 0; })) << "the icon is drawn, not left clear";
  EXPECT_EQ(full.box->GetColor(), (engine::Color{0.6313726f, 0, 0.42745098f, 1})) << "a women's print";
  Vec3 first = full.itemList[0]->GetTransform().LocalPosition(),
       second = full.itemList[1]->GetTransform().LocalPosition();
  EXPECT_GT(glm::distance(first, second), 0.2f) << "units sit in cells of their own";
  EXPECT_EQ(store().spawnedItemBoxes.size(), 1u);

  // The same factory call returns a Container for furniture, hence the cast to another type. Its
  // body is left to physics, whereas the fixture's Furniture() makes its pieces kinematic.
  auto* table = dynamic_cast<Container*>(factory().SpawnBox(Product("FoldingTable")));
  ASSERT_NE(table, nullptr) << "furniture arrives itself, not in a box";
  EXPECT_FALSE(table->Body().IsKinematic());
}

TEST_F(ItemBoxTest, AnEmptyBoxTakesUpAProductOfItsOwnFamilyOnly) {
  ItemArea& shoes = ShoeShelf("CloudstepRunner", 3, {-4.0f, 0, -0.8f});
  ItemBox& empty = EmptyBox(BoxType::BoxShoe, 0);
  HoldAt(empty, shoes);
  TapButton(empty.takeItemBtn);
  // The first unit taken gives the empty box its product. The unit moves and is not copied: the
  // area goes from 3 to 2 as the box goes from 0 to 1.
  EXPECT_EQ(empty.itemData.TryGet(), &Product("CloudstepRunner"));
  EXPECT_EQ(empty.itemList.size(), 1u);
  EXPECT_EQ(shoes.itemList.size(), 2u);
  EXPECT_FALSE(empty.itemList[0]->area) << "it stands on no area now";

  ItemBox& jeansBox = EmptyBox(BoxType::BoxJean, 0);
  // The first box must leave the hand before HoldAt() picks up the second.
  player().Throw();
  Frames(2);
  HoldAt(jeansBox, shoes);
  TapButton(jeansBox.takeItemBtn);
  EXPECT_EQ(Notice(), Message("boxSizeIncorrect"));
  // A refusal must not leave the box marked with the shoe, or it would later count as a box of
  // that product.
  EXPECT_FALSE(jeansBox.itemData);
  EXPECT_EQ(shoes.itemList.size(), 2u);
}

TEST_F(ItemBoxTest, AnEmptiedBoxKeepsItsProductAndRefusesOthersAndAFullBoxTakesNoMore) {
  ItemBox& box = *dynamic_cast<ItemBox*>(factory().SpawnBox(Product("CloudstepRunner")));
  Frames(2);
  ItemArea& boots = ShoeShelf("ChelseaCityBoot", 2, {-4.0f, 0, -0.8f});
  HoldAt(box, boots);
  TapButton(box.takeItemBtn);
  // Both reasons to refuse apply here, as the boots are also a different product. The notice shows
  // that fullness is checked first.
  EXPECT_EQ(Notice(), Message("boxIsFull"));
  // Runs from the last unit to the first, so the lower indices stay valid should OnRemove()
  // shorten the list.
  for (size_t i = box.itemList.size(); i > 0; --i) box.itemList[i - 1]->OnRemove();
  box.itemList.clear();
  Frames(2);
  TapButton(box.takeItemBtn);
  // The box is empty now but still has its itemData, so it refuses the boots. A box spawned
  // without a product would have taken them up.
  EXPECT_EQ(Notice(), Message("productTypeDoesntMatch"));
  EXPECT_TRUE(box.itemList.empty());
  box.PlaceItem();
  EXPECT_EQ(Notice(), Message("boxIsEmpty"));
  EXPECT_EQ(boots.itemList.size(), 2u);
}

TEST_F(ItemBoxTest, AClosedBoxOffersNeitherPlacingNorTaking) {
  ItemArea& shoes = ShoeShelf("CloudstepRunner", 1, {-4.0f, 0, -0.8f});
  ItemBox& box = *dynamic_cast<ItemBox*>(factory().SpawnBox(Product("CloudstepRunner")));
  Frames(2);
  HoldAt(box, shoes);
  box.Close();
  Frames(2);
  // The player has not moved or turned since the area was aimed at, so closing the box alone must
  // drop the aim and both buttons.
  EXPECT_FALSE(box.pointingArea);
  EXPECT_FALSE(box.placeItemBtn);
  EXPECT_FALSE(box.takeItemBtn);
  EXPECT_TRUE(box.openBtn);
}

// Mended: a development key aimed past the end of the list spawns nothing.
TEST_F(ItemBoxTest, F1SpawnsTheChosenDevelopmentBoxAndNothingPastTheList) {
  // One past the last valid index. After the reset to 0, F2 moves the choice on to 1, so F1 spawns
  // itemDatas[1].
  factory().itemIndex = static_cast<int>(factory().itemDatas.size());
  Press(engine::Key::F1);
  EXPECT_TRUE(store().spawnedItemBoxes.empty());
  factory().itemIndex = 0;
  Press(engine::Key::F2);
  Press(engine::Key::F1);
  Frames(2);
  ASSERT_EQ(store().spawnedItemBoxes.size(), 1u);
  EXPECT_EQ(store().spawnedItemBoxes[0]->itemData.TryGet(), factory().itemDatas[1].TryGet());
}

TEST_F(ItemBoxTest, ABoxFallenOutOfTheWorldComesBackToTheDeliverySpotAtTheNextScan) {
  ItemBox& lost = EmptyBox(BoxType::BoxTshirt, 8);
  ItemBox& low = EmptyBox(BoxType::BoxTshirt, 8);
  // Kinematic bodies do not fall, so the heights stay as set while the scan is awaited. Otherwise
  // the box at -90 could drop far enough to be fetched as well.
  lost.Body().SetKinematic(true);
  low.Body().SetKinematic(true);
  lost.Body().SetPosition({-3, -150, 0});
  low.Body().SetPosition({-3, -90, 0});
  // Waits a little over one interval, so a scan falls within it wherever the timer stood. The
  // limit lies between -90 and -150: one box returns and the other stays.
  Seconds(StoreDatabase::kScanInterval + 0.2f);
  EXPECT_NEAR(glm::distance(lost.GetTransform().Position(), factory().spawnPos->Position()), 0, 0.05f);
  EXPECT_NEAR(low.GetTransform().Position().y, -90, 0.05f);
}

}  // namespace
}  // namespace game
