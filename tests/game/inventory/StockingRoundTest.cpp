// The whole round through touches in the real scene: a box is picked up, opened,
// its units stocked one by one and some taken back, the box thrown into the bin; a
// shelf is carried, turned and placed; a cabinet is opened.

#include "game/inventory/InventoryFixture.h"
#include "game/props/TrashBin.h"

namespace game {
namespace {
using engine::Vec3;

// The inherited set-up prepares the scene and the starting props are then spawned into it. The
// tests share the inherited box and shelf, so each one begins with a full closed box on the floor
// and an empty starting shelf.
class StockingRound : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    SpawnStartingProps();
  }
  // The middle shelf of the starting shelf, in the world.
  ItemArea& MiddleShelf() const { return *shelf->itemAreas[1]; }
  // The 0.1 is measured in the area's own frame and then carried through its transform, so the
  // point stays right on a turned shelf. An unturned, unscaled area at (2, 1, 3) gives (2, 1.1,
  // 3).
  Vec3 Front(const ItemArea& area) const { return area.GetTransform().TransformPoint({0, 0.1f, 0}); }
};

TEST_F(StockingRound, ABoxIsStockedOntoAShelfTakenBackFromAndThrownAway) {
  ASSERT_NE(box, nullptr);
  Vec3 at = box->GetTransform().Position();
  Approach(at, at + Vec3(0, 0, -2), 1.3f);
  ASSERT_EQ(player().pointingObject.TryGet(), box);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), box);
  Frames(2);
  ASSERT_TRUE(box->openBtn) << "a closed box in the hand offers to open";
  EXPECT_FALSE(box->placeItemBtn);
  TapButton(box->openBtn);
  EXPECT_TRUE(box->isOpened);
  Seconds(0.5f);

  ItemArea& area = MiddleShelf();
  Approach(Front(area), Front(area) + shelf->GetTransform().Forward(), 1.2f);
  ASSERT_EQ(box->pointingArea.TryGet(), &area);
  EXPECT_TRUE(area.priceCanvas->ActiveSelf()) << "a player in front of the shelf sees its tags";
  // The bound matches the content of the box, which is empty right after the loop. Checking the
  // size after each tap stops the round at the first unit that fails to arrive, or arrives twice.
  for (int placed = 1; placed <= 12; ++placed) {
    TapButton(box->placeItemBtn);
    ASSERT_EQ(static_cast<int>(area.itemList.size()), placed);
    Seconds(0.2f);
  }
  EXPECT_TRUE(box->itemList.empty());
  EXPECT_EQ(area.itemData.TryGet(), &Product("CloudcottonTee"));
  EXPECT_EQ(area.currentAreaType->type, AreaType::Grid12) << "the shelf's first layout that the tee fits";
  EXPECT_EQ(store().displayedItems.size(), 12u);
  // The button follows the box's state over frames, so it is read two frames after the last
  // change.
  Frames(2);
  EXPECT_FALSE(box->placeItemBtn) << "an empty box offers no placing";
  // Two taps move two units back: the box goes from 0 to 2, the shelf from 12 to 10, and the units
  // on sale drop with the shelf.
  TapButton(box->takeItemBtn);
  TapButton(box->takeItemBtn);
  EXPECT_EQ(box->itemList.size(), 2u);
  EXPECT_EQ(area.itemList.size(), 10u);
  EXPECT_EQ(store().displayedItems.size(), 10u);
  EXPECT_EQ(area.count->GetText(), "12") << "the count label is left as it was by a removal";

  // The two minus signs cancel, so the player ends up four metres out along the shelf's forward
  // direction, still in front of it but far off.
  StandAt(Front(area) - shelf->GetTransform().Forward() * -4.0f);
  Seconds(0.1f);
  EXPECT_FALSE(area.priceCanvas->ActiveSelf()) << "nor once they have walked away";
  TrashBin& bin = *world->FindFirst<TrashBin>();
  Vec3 lid = bin.GetTransform().Position() + Vec3(0, 0.6f, 0);
  Approach(lid, lid + Vec3(-1, 0, -1), 1.4f);
  // The carried box, not the player, remembers the bin being aimed at, and this must be set before
  // the throw for the bin to take it.
  ASSERT_EQ(box->trashBin.TryGet(), &bin);
  // The reference turns false once the box is destroyed, whereas the plain pointer would go on
  // holding the old address. After the throw the box may be asked about through this reference
  // alone.
  engine::Ref<ItemBox> thrown(box);
  TapButton(player().throwBtn);
  Seconds(1.5f);
  EXPECT_FALSE(thrown) << "the bin took it";
  EXPECT_TRUE(store().spawnedItemBoxes.empty());
  // Units already on the shelf outlive the box they came from.
  EXPECT_EQ(store().displayedItems.size(), 10u);
}

TEST_F(StockingRound, AShelfIsCarriedTurnedAndPlacedAndItsGoodsComeBackToSale) {
  ItemArea& area = MiddleShelf();
  // The goods go straight into the area without a box, because this test is about the shelf.
  // DisplayItem must accept each of the five fresh units.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(area.DisplayItem(Unit(Product("CloudcottonTee"))));
  ASSERT_EQ(store().displayedItems.size(), 5u);
  Vec3 middle = shelf->GetTransform().Position() + Vec3(0, 1.0f, 0);
  Approach(middle, middle + shelf->GetTransform().Forward(), 1.6f);
  ASSERT_EQ(player().pointingObject.TryGet(), shelf);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), shelf);
  EXPECT_TRUE(store().displayedItems.empty()) << "goods on a carried shelf are not for sale";
  ASSERT_TRUE(shelf->rotateBtn);
  Seconds(0.1f);  // the finger moves over to the buttons
  // Each tap adds 90 to the stored angle: 180, 270, 360, 450, 540. A wrap at 360 would end at 180
  // again and hide whether the taps were counted.
  for (int i = 0; i < 4; ++i) TapButton(shelf->rotateBtn);
  EXPECT_EQ(shelf->rotation, 540) << "four quarter turns from 180, with no wrap";

  StandAt({-4.6f, 0, 2.2f});
  // The look meets the floor two metres ahead of the feet, and the ghost is tried out there.
  LookAt({-4.6f, 0, 0.2f});
  Seconds(0.5f);
  ASSERT_TRUE(shelf->dummy);
  ASSERT_TRUE(shelf->canPlace) << "the floor ahead is free";
  EXPECT_EQ(shelf->dummy->renderers[0]->GetColor(), (engine::Color{0, 1, 0, 1}));
  TapButton(shelf->placeBtn);
  EXPECT_FALSE(player().pickupObject);
  Seconds(0.6f);
  EXPECT_NEAR(glm::distance(shelf->GetTransform().Position(), shelf->dummy->GetTransform().Position()), 0, 0.01f);
  EXPECT_TRUE(store().displayedItems.empty()) << "they come back a second after the shelf is put down";
  // Together with the 0.6 s above, at least 1.2 s have passed since the placing, which is beyond
  // the one-second delay, while the earlier check fell inside it.
  Seconds(0.6f);
  EXPECT_EQ(store().displayedItems.size(), 5u);
}

TEST_F(StockingRound, AGhostAimedAtTheSkyOrIntoAnotherShelfIsRedAndPlacesNothing) {
  Vec3 middle = shelf->GetTransform().Position() + Vec3(0, 1.0f, 0);
  Approach(middle, middle + shelf->GetTransform().Forward(), 1.6f);
  Tap(Centre(), 0.1f);
  ASSERT_EQ(player().pickupObject.TryGet(), shelf);
  // The table takes the very spot that the carrying test finds free, so the refusal comes from the
  // overlap.
  Container& other = Furniture("FoldingTable", {-4.6f, 0, 0.2f}, 0);
  StandAt({-4.6f, 0, 2.2f});
  LookAt(other.GetTransform().Position());
  Seconds(0.5f);
  EXPECT_FALSE(shelf->canPlace) << "the spot overlaps the table";
  // Five up for one ahead is a look of about 79 degrees above level, well clear of the floor.
  LookAt(eye().Position() + Vec3(0, 5, 1));
  Seconds(0.3f);
  EXPECT_FALSE(shelf->canPlace) << "nothing within reach";
  EXPECT_EQ(shelf->dummy->renderers[0]->GetColor(), (engine::Color{1, 0, 0, 1}));
  TapButton(shelf->placeBtn);
  EXPECT_EQ(player().pickupObject.TryGet(), shelf) << "a red ghost places nothing";
}

TEST_F(StockingRound, ACabinetOpensForThePlayerAndShutsAgain) {
  Container& cabinet = Furniture("GlassCabinet", {-3.0f, 0, -0.6f}, 0);
  // Casting to a reference throws when the cabinet has no door, so the test fails here rather than
  // on a null pointer later.
  auto& fridge = dynamic_cast<DoorContainer&>(cabinet);
  Vec3 middle = cabinet.GetTransform().Position() + Vec3(0, 1.0f, 0);
  Approach(middle, middle + cabinet.GetTransform().Forward(), 1.5f);
  ASSERT_EQ(player().pointingObject.TryGet(), &cabinet);
  TapButton(fridge.open);
  EXPECT_TRUE(fridge.doorOpened);
  Seconds(0.6f);
  // The flag flips with the tap, but the door swings over time, so its angle is read 0.6 s later,
  // to within one degree.
  EXPECT_NEAR(fridge.door->LocalEulerAngles().y, fridge.doorMaxAngle, 1);
  Frames(2);
  TapButton(fridge.close);
  EXPECT_FALSE(fridge.doorOpened);
  Seconds(0.6f);
  // The shut door is measured as the angle between two rotations, because a door a hair short of
  // shut may read as 0.1 or 359.9 in Euler degrees.
  EXPECT_NEAR(engine::QuatAngle(fridge.door->LocalRotation(), engine::QuatIdentity()), 0, 1);
}

}  // namespace
}  // namespace game
