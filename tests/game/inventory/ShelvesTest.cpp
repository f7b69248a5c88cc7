// Shelf areas and their stock: every product fits every container it lists, areas
// refuse what they cannot show and leave themselves as they were, tags read as
// they should, and the goods of a moved or destroyed shelf are listed once or not at all.

#include "game/inventory/InventoryFixture.h"
#include "game/player/Pickable.h"

namespace game {
namespace {
using engine::Vec3;

// Furniture stands at numbered floor spots, and units are put straight into areas with
// DisplayItem(), with no box or player involved.
class ShelvesTest : public testing::InventoryTest {
 protected:
  // A spot on the hall's floor for the n-th piece, clear of the others.
  static Vec3 FloorSpot(int n) {
    // Three pieces to a row, 2.6 apart both ways. For n = 4 the column and row are both 1, giving
    // x = -4.6 and z = 1.1.
    int column = n % 3, row = n / 3;
    return {-2.0f - 2.6f * static_cast<float>(column), 0, -1.5f + 2.6f * static_cast<float>(row)};
  }
  // The piece must have at least one area, since front() of an empty list is undefined.
  ItemArea& FirstArea(Container& c) const { return *c.itemAreas.front(); }
};

TEST_F(ShelvesTest, EveryProductCanBeStockedOnEveryAreaOfEveryContainerItLists) {
  int stocked = 0;
  for (const auto& ref : store().allProductsData) {
    ItemSO& product = *ref;
    // The catalogue also lists things that are not products, such as furniture, and those are not
    // stocked on shelves.
    if (product.type != ItemType::Product) continue;
    std::vector<Container*> pieces;
    pieces.reserve(product.containerTypes.size());
    for (const auto& container : product.containerTypes)
      pieces.push_back(&Furniture(container->Name(), FloorSpot(static_cast<int>(pieces.size())), 0));
    for (Container* piece : pieces)
      for (const auto& area : piece->itemAreas) {
        // One fresh unit per area, so this checks that a layout exists for the product, not how
        // many units fit.
        Item& unit = Unit(product);
        EXPECT_TRUE(area->DisplayItem(unit)) << product.Name() << " on " << piece->containerItem->Name();
        EXPECT_EQ(unit.area.TryGet(), area.TryGet());
        ++stocked;
      }
    // The pieces have to go before the next product, whose furniture starts again at spot 0.
    for (Container* piece : pieces) engine::Destroy(piece->GetNode());
    Frames(1);
    EXPECT_TRUE(store().displayedItems.empty()) << "destroyed shelves take their goods off sale";
  }
  // Without a lower bound the loops would also pass with an empty catalogue or with products that
  // list no containers.
  EXPECT_GT(stocked, 300);
}

// Mended: an area none of whose layouts fits the product refuses it and is left as it was.
TEST_F(ShelvesTest, AnAreaWithNoLayoutForTheProductRefusesItAndStaysEmpty) {
  ItemSO& tee = Product("CloudcottonTee");
  // The product is an asset shared with whatever else uses it, so its layouts are kept here and
  // put back at the end. The checks between are EXPECTs, which let the test run on to that line
  // after a failure.
  std::vector<AreaType> fits = tee.areaType;
  tee.areaType = {AreaType::Grid6xhat};
  Container& shelf = Furniture("OakWallShelf", FloorSpot(0), 0);
  Item& unit = Unit(tee);
  EXPECT_FALSE(FirstArea(shelf).DisplayItem(unit));
  // Just the first ten characters are compared, which leaves the rest of the notice open.
  EXPECT_EQ(Notice().substr(0, 10), Message("canOnlyDisplayIn").substr(0, 10));
  EXPECT_FALSE(FirstArea(shelf).itemData);
  // The area must not keep a product or layout from the failed attempt, or it would turn away the
  // next product that does fit.
  EXPECT_FALSE(FirstArea(shelf).currentAreaType);
  EXPECT_EQ(unit.GetTransform().Parent(), nullptr) << "the unit stays where it was";
  tee.areaType = fits;
}

TEST_F(ShelvesTest, AreasRefuseTheWrongShelfAnotherProductAndAFullLayout) {
  Container& shelf = Furniture("ShoeWall", FloorSpot(0), 0);
  ItemArea& area = FirstArea(shelf);
  EXPECT_FALSE(area.DisplayItem(Unit(Product("CloudcottonTee"))));
  EXPECT_NE(Notice().find(engine::localization::Lookup("Catalogue", "boxtshirt12.brand")), std::string::npos)
      << "the refusal names where tees do stand: " << Notice();
  ASSERT_TRUE(area.DisplayItem(Unit(Product("CloudstepRunner"))));
  // Five slots are still free at this point, so the refusal comes from the product and not from
  // lack of room.
  EXPECT_FALSE(area.DisplayItem(Unit(Product("ChelseaCityBoot"))));
  EXPECT_EQ(Notice(), Message("productTypeDoesntMatch"));
  // Starts at 1 because one runner already stands there. Five more fill the six slots, 0 to 5, and
  // the seventh unit is refused.
  for (int i = 1; i < 6; ++i) ASSERT_TRUE(area.DisplayItem(Unit(Product("CloudstepRunner"))));
  EXPECT_FALSE(area.DisplayItem(Unit(Product("CloudstepRunner"))));
  EXPECT_EQ(Notice(), Message("displayFull"));
  EXPECT_EQ(area.GetItemPoses(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ShelvesTest, ATakenUnitLeavesAGapThatTheNextFillsAndTheTagFollowsThePrice) {
  Container& shelf = Furniture("OakWallShelf", FloorSpot(0), 0);
  ItemArea& area = FirstArea(shelf);
  ItemSO& tee = Product("CloudcottonTee");
  // With no price set by the player the tag shows --.-- after the count. The flag is on the shared
  // product, so it is cleared before the first unit is shown.
  tee.userSetPriced = false;
  std::vector<Item*> units;
  for (int i = 0; i < 3; ++i) {
    units.push_back(&Unit(tee));
    ASSERT_TRUE(area.DisplayItem(*units.back()));
  }
  EXPECT_EQ(area.price->GetText(), "<#007BFF>3 <#007BFF>|<#007BFF>--.--");
  // OnRemove() takes the unit off the area's count and frees its slot. Detaching it from the shelf
  // is a separate step.
  units[0]->OnRemove();
  units[0]->GetTransform().SetParent(nullptr);
  EXPECT_EQ(area.price->GetText(), "<#007BFF>2 <#007BFF>|<#FF0000>--.--") << "a customer took one";
  EXPECT_EQ(area.GetItemPoses(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(area.DisplayItem(Unit(tee)));
  // Slot 0 was filled last but is listed first, so the poses come in slot order and not in the
  // order of stocking.
  EXPECT_EQ(area.GetItemPoses(), (std::vector<int>{0, 1, 2})) << "the first free slot is filled again";
  tee.SetPrice(12.5f);
  // The tag changes with no frame run after SetPrice(), and the price part turns from red back to
  // blue.
  EXPECT_EQ(area.price->GetText(), "<#007BFF>3 <#007BFF>|<#007BFF>12.50");
}

TEST_F(ShelvesTest, AHungGarmentTurnsOntoItsHookAndShowsItsHungForm) {
  Container& rail = Furniture("ClothesRail", FloorSpot(0), 0);
  Item& dress = Unit(Product("VelvetWrapDress"));
  ASSERT_TRUE(FirstArea(rail).DisplayItem(dress));
  // The garment turns over time, so its rotation is read once that has ended.
  Seconds(0.6f);
  Vec3 turned = dress.GetTransform().LocalEulerAngles();
  // Compares whole rotations, because one orientation can be written as several sets of Euler
  // angles.
  EXPECT_NEAR(engine::QuatAngle(dress.GetTransform().LocalRotation(), engine::EulerToQuat({90, 90, 0})), 0, 1)
      << turned.x << " " << turned.y << " " << turned.z;
  EXPECT_TRUE(dress.graphic->GetNode().FindChild("hung")->ActiveSelf());
  EXPECT_FALSE(dress.graphic->GetNode().FindChild("model")->ActiveSelf());
  // The eleven characters cover the colour tag and the count of 1, leaving the price open.
  EXPECT_EQ(FirstArea(rail).price->GetText().substr(0, 11), "<#007BFF>1 ");
}

// Mended: a unit is listed at most once, and only while its shelf stands.
class ShelfMoves : public ShelvesTest {
 protected:
  void SetUp() override {
    // The base sets up the game first; the shelf and its units need the running scene.
    ShelvesTest::SetUp();
    shelf = &Furniture("OakWallShelf", FloorSpot(0), 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(FirstArea(*shelf).DisplayItem(Unit(Product("CloudcottonTee"))));
  }
  void Carry() { player().PickUp(*shelf); }
  // Sets the shelf down at another spot than the one it started from.
  void PutDown() { player().PlaceObject(FloorSpot(1), {0, 0, 0}, true); }
  size_t Listed() const { return store().displayedItems.size(); }
};

TEST_F(ShelfMoves, PickedUpAgainWithinTheSecondItsGoodsStayOffSale) {
  Carry();
  EXPECT_EQ(Listed(), 0u);
  PutDown();
  Seconds(0.4f);
  Carry();
  // This is 1.4 s after the first put-down, past the second it waits for. The pending return of
  // the goods must therefore have been dropped when the shelf was lifted again.
  Seconds(1.0f);
  EXPECT_EQ(Listed(), 0u) << "not while carried";
  PutDown();
  Seconds(1.2f);
  EXPECT_EQ(Listed(), 5u) << "each once";
}

TEST_F(ShelfMoves, StockedWithinTheSecondAfterPlacingEachUnitIsListedOnce) {
  Carry();
  PutDown();
  Seconds(0.5f);
  ASSERT_TRUE(FirstArea(*shelf).DisplayItem(Unit(Product("CloudcottonTee"))));
  Seconds(0.8f);
  // Five units wait for the delayed listing and the sixth is stocked 0.5 s into it. By 1.3 s both
  // have happened, and a unit listed by each of them would make 7.
  EXPECT_EQ(Listed(), 6u);
}

TEST_F(ShelfMoves, AThrownShelfsGoodsReturnASecondLaterAndLeaveWithTheShelf) {
  Carry();
  Seconds(0.3f);
  shelf->OnThrow();
  // OnThrow() is called on the shelf itself and not through the player, so the test empties the
  // player's hand.
  player().pickupObject = nullptr;
  player().interacting = false;
  Seconds(0.5f);
  EXPECT_EQ(Listed(), 0u);
  Seconds(0.7f);
  EXPECT_EQ(Listed(), 5u);
  // Counted beforehand, so the check holds however many containers the scene starts with.
  size_t containers = store().spawnedContainers.size();
  engine::Destroy(shelf->GetNode());
  Frames(2);
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(store().spawnedContainers.size(), containers - 1);
}

}  // namespace
}  // namespace game
