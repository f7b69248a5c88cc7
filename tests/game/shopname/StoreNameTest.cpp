// The store's name: free the first time, by an ad after that; never empty; shown
// exactly as typed on the signs, however long or odd.

#include "engine/ui/TextField.h"
#include "game/inventory/InventoryFixture.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/shopname/MapGeometry.h"

namespace game {
namespace {

class StoreNameTest : public testing::InventoryTest {
 protected:
  ChangeStoreName& dialog() const { return *SceneReferences::Get().changeStoreName; }
  engine::TextField& field() const { return *dialog().storeNameInput; }
  void Open() {
    dialog().GetNode().SetActive(true);
    Seconds(0.5f);
  }
  // SetText replaces the whole content, so a name already in the field isn't extended. The tap
  // comes first, as it would for a player.
  void Type(const std::string& name) {
    TapNode(field().GetNode());
    field().SetText(name);
  }
  // Gathers one text per MapGeometry, so the tests can check that all signs agree with the store.
  std::vector<std::string> Signs() const {
    std::vector<MapGeometry*> labels;
    world->FindAll(labels, true);
    std::vector<std::string> texts;
    for (MapGeometry* label : labels) texts.push_back(label->storeNameLabel1->GetText());
    return texts;
  }
};

TEST_F(StoreNameTest, TheFirstNameIsFreeAndALaterOneTakesAnAd) {
  // The default name is kept as this literal, while the signs show its localized text. That is why
  // the two expectations differ until the player picks a name.
  EXPECT_EQ(store().storeName, "商店");
  for (const std::string& sign : Signs()) EXPECT_EQ(sign, engine::localization::Get("Literals", "商店"));
  Open();
  // The dialog shows one of two confirm buttons: confirmNormal while the name has never been
  // changed, confirmRW afterwards.
  EXPECT_TRUE(dialog().confirmNormal->ActiveSelf());
  EXPECT_FALSE(dialog().confirmRW->ActiveSelf());
  Type("Thimble & Thread");
  TapNode(*dialog().confirmNormal);
  Seconds(0.5f);
  EXPECT_EQ(store().storeName, "Thimble & Thread");
  EXPECT_TRUE(store().storeNameChanged);
  EXPECT_FALSE(dialog().GetNode().ActiveSelf());
  for (const std::string& sign : Signs()) EXPECT_EQ(sign, "Thimble & Thread");

  Open();
  EXPECT_EQ(field().GetText(), "Thimble & Thread");
  EXPECT_FALSE(dialog().confirmNormal->ActiveSelf());
  EXPECT_TRUE(dialog().confirmRW->ActiveSelf());
}

TEST_F(StoreNameTest, AnEmptyNameIsRefusedAndTheDialogStays) {
  Open();
  Type("");
  TapNode(*dialog().confirmNormal);
  EXPECT_EQ(Notice(), Message("storeNameEmpty"));
  EXPECT_TRUE(dialog().GetNode().ActiveSelf());
  // A refusal must leave the old name in place as well as keep the dialog open.
  EXPECT_EQ(store().storeName, "商店");
}

TEST_F(StoreNameTest, AnyNameIsShownAsTypedAndFitsItsSign) {
  // Three hard cases: markup with a format placeholder, which must appear literally; a very long
  // word of wide letters; and a run of Chinese characters without spaces to break at.
  const std::string names[] = {"<b>{0}</b> <#FF0000>", std::string(120, 'W'),
                               "店店店店店店店店店店店店店店店店店店店店"};
  for (const std::string& name : names) {
    // Goes straight to the store, so that the dialog's own handling of the text plays no part in
    // what the signs show.
    store().UpdateStoreName(name, true);
    Frames(2);
    std::vector<MapGeometry*> labels;
    world->FindAll(labels, true);
    for (MapGeometry* label : labels) {
      engine::Text& text = *label->storeNameLabel1;
      EXPECT_EQ(text.GetText(), name);
      EXPECT_FALSE(text.RichText());
      EXPECT_TRUE(text.Layout().fits) << name.substr(0, 20);
    }
  }
}

}  // namespace
}  // namespace game
