// The finish screen: a tapped finish is tried on the shop at once and taken back
// unless chosen; one is unlocked with cash or an ad, and a choice is saved at once.

#include "engine/storage/Preferences.h"
#include "game/finishes/CustomizeStore.h"
#include "game/finishes/DataCustomize.h"
#include "game/inventory/InventoryFixture.h"
#include "game/save/DataManager.h"

namespace game {
namespace {

class FinishesTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    // The base fixture sets up the shop that the screen works on, so it runs first. BTNClick(1)
    // opens the screen and BTNClick(0) closes it.
    InventoryTest::SetUp();
    screen().BTNClick(1);
    Seconds(0.5f);
  }
  CustomizeStore& screen() const { return CustomizeStore::Instance(); }
  DataUser& user() const { return DataManager::Instance().data; }
  engine::Texture* Shown(const char* parameter, engine::Material& material) const {
    return material.GetTexture(parameter);
  }
  engine::Texture* Floor() const { return Shown("_FloorTex", *screen().mat1); }
  // The wall texture is set on mat1 as well as mat2; the first test checks that the two agree.
  engine::Texture* Wall() const { return Shown("_WallTex", *screen().mat2); }
  // If First finds nothing, its -1 becomes a huge index and at() throws, which fails the test.
  ItemCustomize& FloorCell(int id) const { return *screen().floors.at(static_cast<size_t>(id)); }
  ItemCustomize& WallCell(int id) const { return *screen().walls.at(static_cast<size_t>(id)); }
  // The first finish of a kind unlocked by that means.
  int First(TypeItem kind, DataCustomize::Type type) const {
    const auto& finishes = CustomizeStore::Finishes(kind);
    // Starts at 1 because finish 0 is the one in use when the screen opens.
    for (size_t i = 1; i < finishes.size(); ++i)
      if (finishes[i]->typeUnlock == type) return static_cast<int>(i);
    return -1;
  }
  static bool Shown(const engine::Ref<engine::Node>& node) { return node->ActiveSelf(); }
  // The screen opens on the walls, so a test has to switch to the floors before it taps a floor
  // cell.
  void ShowFloors() {
    TapNode(screen().img[1]->GetNode());
    Frames(2);
  }
};

TEST_F(FinishesTest, ATappedWallIsTriedOnAtOnceAndTakenBackWhenTheScreenCloses) {
  // A finish unlocked by an ad, so its cell should offer btnUnlock and not btnCash.
  int locked = First(TypeItem::wall, DataCustomize::Type::Ads);
  engine::Texture* chosen = Wall();
  TapNode(WallCell(locked).icon->GetNode());
  EXPECT_EQ(Wall(), screen().textureWall[static_cast<size_t>(locked)].TryGet()) << "on both wall materials";
  EXPECT_EQ(Shown("_WallTex", *screen().mat1), Wall());
  EXPECT_TRUE(Shown(WallCell(locked).btnUnlock));
  EXPECT_FALSE(Shown(WallCell(locked).btnCash));
  EXPECT_FALSE(Shown(WallCell(0).imgselected)) << "the chosen cell lets go of its marks";
  TapNode(WallCell(locked).icon->GetNode());
  EXPECT_TRUE(Shown(WallCell(locked).btnUnlock)) << "a second tap changes no button";
  screen().BTNClick(0);
  Seconds(0.5f);
  // Closing puts the old texture back on the material, and the stored choice never changed while
  // the wall was only tried on.
  EXPECT_EQ(Wall(), chosen);
  EXPECT_EQ(user().idwall, 0);
}

TEST_F(FinishesTest, ACashFinishUnlocksWithExactlyItsPriceAndIsSavedWithTheCash) {
  int id = First(TypeItem::floor, DataCustomize::Type::Cash);
  const DataCustomize& finish = *CustomizeStore::Finishes(TypeItem::floor)[static_cast<size_t>(id)];
  // Exactly the price is the edge case: the purchase must go through and leave zero.
  store().cash = static_cast<float>(finish.value);
  ShowFloors();
  TapNode(FloorCell(id).icon->GetNode());
  ASSERT_TRUE(Shown(FloorCell(id).btnCash));
  TapNode(*FloorCell(id).btnCash);
  EXPECT_EQ(store().cash, 0);
  EXPECT_TRUE(user().dataUnlock.unlockfloors[static_cast<size_t>(id)]);
  // Paying also chooses the finish, with no further tap on a select button.
  EXPECT_EQ(user().idfloor, id);
  EXPECT_TRUE(Shown(FloorCell(id).imgselected));
  // Reads the stored text itself, not the record in memory, to show that the choice was saved
  // without leaving the screen.
  std::string saved = engine::prefs::GetString(DataManager::kKey);
  EXPECT_NE(saved.find("\"idfloor\":" + std::to_string(id)), std::string::npos) << saved;
  EXPECT_EQ(screen().mat1->GetFloat("_FloorSlide"), 0) << "the new floor is laid tile by tile";
  // The slide goes from 0 to 1 in about two seconds, so the wait is slightly longer.
  Seconds(2.1f);
  EXPECT_EQ(screen().mat1->GetFloat("_FloorSlide"), 1);
  EXPECT_EQ(Floor(), screen().textureFloor[static_cast<size_t>(id)].TryGet());
}

TEST_F(FinishesTest, TooLittleCashShowsTheNoticeAndTheMoreCashPanel) {
  int id = First(TypeItem::floor, DataCustomize::Type::Cash);
  store().cash = 1;
  ShowFloors();
  TapNode(FloorCell(id).icon->GetNode());
  TapNode(*FloorCell(id).btnCash);
  EXPECT_EQ(Notice(), Message("notEnoughMoney"));
  EXPECT_TRUE(UIManager::Instance().morecash->ActiveSelf());
  // A refused purchase leaves both the lock and the cash as they were.
  EXPECT_FALSE(user().dataUnlock.unlockfloors[static_cast<size_t>(id)]);
  EXPECT_EQ(store().cash, 1);
}

TEST_F(FinishesTest, ChoosingAWallChangesNoFloorCell) {
  // Unlocked by hand, so that the wall can be chosen without cash or an ad.
  user().dataUnlock.unlockWalls[2] = true;
  // Lists the state of five parts for each floor cell in a fixed order, so comparing two lists
  // shows a change in any of them.
  auto marks = [this] {
    std::vector<bool> shown;
    for (const auto& cell : screen().floors)
      for (const auto* part :
           {&cell->btnUnlock, &cell->btnCash, &cell->btnSelect, &cell->imgSellect, &cell->imgselected})
        shown.push_back((*part)->ActiveSelf());
    return shown;
  };
  std::vector<bool> before = marks();
  TapNode(WallCell(2).icon->GetNode());
  TapNode(*WallCell(2).btnSelect);
  EXPECT_EQ(user().idwall, 2);
  EXPECT_EQ(marks(), before);
}

TEST_F(FinishesTest, AStoredRecordThatDoesNotFitTheFinishesFallsBackAndIsPadded) {
  // Three misfits in one record: a floor number past the end, a negative wall number, and flags
  // for two floors with none for the walls. It has to be stored before the new DataManager is
  // created, which reads it.
  engine::prefs::SetString(DataManager::kKey,
                           R"({"idfloor":42,"idwall":-3,"dataUnlock":{"unlockfloors":[true,true]}})");
  DataManager& old = DataManager::Instance();
  // These are copies, because the manager that holds the originals is destroyed two lines below.
  auto floors = old.dataFloor, walls = old.dataWalls;
  DataUser newUser = old.data;
  world->DestroyImmediate(old.GetNode());
  DataManager& fresh = engine::Node::Create("user record").AddComponent<DataManager>([&](DataManager& d) {
    d.dataFloor = floors;
    d.dataWalls = walls;
    // The new user's record supplies whatever the stored one lacks.
    d.data = newUser;
  });
  EXPECT_EQ(fresh.data.idfloor, 0);
  EXPECT_EQ(fresh.data.idwall, 0);
  ASSERT_EQ(fresh.data.dataUnlock.unlockfloors.size(), floors.size());
  EXPECT_TRUE(fresh.data.dataUnlock.unlockfloors[1]) << "the stored flags stay";
  // Only flags 0 and 1 were stored. This one is padding, and a new user has not unlocked floor 2.
  EXPECT_FALSE(fresh.data.dataUnlock.unlockfloors[2]);
  ASSERT_EQ(fresh.data.dataUnlock.unlockWalls.size(), walls.size());
  EXPECT_TRUE(fresh.data.dataUnlock.unlockWalls[0]) << "padded from the new user's record";
}

}  // namespace
}  // namespace game
