// The manage page: licences unlock products to order, sections open the shop's
// floor in their order, and the services take energy.

#include "game/computer/ComputerFixture.h"
#include "game/computer/GrowthPanel.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/Services.h"
#include "game/sections/Section.h"
#include "game/session/GlobalEvent.h"

namespace game {
namespace {

// Taps through the manage page as a player does, then compares the notice, the cells and the
// store's cash, energy and boxes. OpenManage brings up one sub-page; Licence and SectionAt fetch
// cells by their place in the panels' lists. Where a test needs a certain level, cash or energy,
// it sets them before opening the computer.
class ManageTest : public testing::ComputerTest {
 protected:
  License& Licence(size_t index) const { return *world->FindFirst<LicensePanel>(true)->licenseList.at(index); }
  SectionCell& SectionAt(size_t index) const { return *world->FindFirst<GrowthPanel>(true)->cellList.at(index); }
  void OpenManage(const char* sub) {
    OpenComputer();
    Press("tabManage");
    Press(sub);
  }
};

TEST_F(ManageTest, ALicenceShowsItsProductsAndBuyingItUnlocksTheirCellsAtOnce) {
  OpenManage("subLicenses");
  License& first = Licence(0);
  size_t shown = 0;
  // Each active slot adds 1, so the sum matches the licence's item count only if spare slots are
  // switched off.
  for (const auto& slot : first.imgproduct) shown += slot->GetNode().ActiveSelf();
  EXPECT_EQ(shown, first.licenseData->items.size());
  // Cell goes through the products panel's own list, not the screen's active nodes as Find does,
  // so it works while the manage page is shown.
  EXPECT_FALSE(Cell("CloudcottonTee").addBtn->ActiveSelf());
  EXPECT_TRUE(Cell("CloudcottonTee").lockPanel->ActiveSelf());
  TapNode(Find("buy", &first.GetNode()));
  Frames(2);
  EXPECT_EQ(Notice(), Message("licenseAccquired"));
  EXPECT_TRUE(first.owned->ActiveSelf());
  EXPECT_FALSE(first.purchaseBtn->GetNode().ActiveSelf());
  EXPECT_TRUE(Cell("CloudcottonTee").addBtn->ActiveSelf()) << "its products can be ordered";
  EXPECT_FALSE(Cell("IndigoTruckerJacket").addBtn->ActiveSelf()) << "others stay locked";
  EXPECT_FALSE(Licence(1).purchaseBtn->Interactable()) << "the next licence needs level 2";
}

TEST_F(ManageTest, ALicenceShortOfCashSendsThePlayerToTheBank) {
  // The second licence needs level 2, so with that met the 10 in cash is what refuses the
  // purchase.
  store().storeLevel = 2;
  Fund(10);
  OpenManage("subLicenses");
  TapNode(Find("buy", &Licence(1).GetNode()));
  Seconds(0.5f);
  EXPECT_EQ(Notice(), Message("notEnoughMoney"));
  EXPECT_TRUE(store().licenses.empty());
  EXPECT_TRUE(BankPanel::Instance->GetNode().ActiveInHierarchy());
}

TEST_F(ManageTest, ASectionWaitsForTheOneBeforeItAndOpeningItTakesItsHoardingAway) {
  // Level and cash stay sufficient throughout: the nook becomes buyable later with nothing changed
  // but the corner's purchase, so only the order of sections held it back.
  store().storeLevel = 3;
  Fund(5000);
  OpenManage("subSections");
  SectionCell& corner = SectionAt(0);
  SectionCell& nook = SectionAt(1);
  EXPECT_TRUE(corner.purchaseBtn->Interactable());
  EXPECT_FALSE(nook.purchaseBtn->Interactable()) << "the nook needs the corner";
  EXPECT_EQ(nook.requiredSection->GetColor(), SectionCell::kShort);
  // Opening a section switches its hoarding off without destroying it, so this reference can still
  // be read after the purchase.
  engine::Node& hoarding = *store().allSections[0]->toBeDisable;
  ASSERT_TRUE(hoarding.ActiveSelf());
  TapNode(Find("buy", &corner.GetNode()));
  Frames(2);
  EXPECT_EQ(Notice(), Message("sectionOpened"));
  EXPECT_FALSE(hoarding.ActiveSelf());
  EXPECT_TRUE(corner.owned->ActiveSelf());
  EXPECT_TRUE(nook.purchaseBtn->Interactable()) << "the page reloads and the nook can open";
  EXPECT_EQ(nook.requiredSection->GetColor(), SectionCell::kMet);
  EXPECT_EQ(store().cash, 5000 - corner.sectionData->price);
}

TEST_F(ManageTest, ClearingTheBoxesTakesEnergyEvenWithNoEmptyBoxAndLeavesFullOnes) {
  SpawnStartingProps();
  int uses = 0;
  SceneReferences::Get().globalEvent->onUsingGarbageCollection.Add(
      engine::Callback<>::Function(nullptr, [&uses] { ++uses; }));
  // One clearing costs 5: the first leaves 6 - 5 = 1, which is too little for the second.
  Fund(0, 6);
  OpenManage("subServices");
  // Find takes the first active node of a name and several cells have a "buy", so the search
  // starts at the services page.
  Press("buy", &Find("subServices page"));
  EXPECT_EQ(Notice(), Message("servicePurchased"));
  EXPECT_EQ(store().energy, 1);
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(store().spawnedItemBoxes.size(), 1u) << "the full box stays";
  Press("buy", &Find("subServices page"));
  EXPECT_EQ(Notice(), Message("notEnoughEnergy"));
  EXPECT_EQ(store().energy, 1);
  EXPECT_EQ(uses, 1) << "a refusal is no use";
  EXPECT_TRUE(BankPanel::Instance->GetNode().ActiveInHierarchy());
}

TEST_F(ManageTest, AnEmptyBoxIsClearedAway) {
  ItemBox& empty = *dynamic_cast<ItemBox*>(factory().SpawnBox(nullptr, BoxType::BoxTshirt, 8));
  Frames(2);
  // The Ref turns false once the box is destroyed, while the plain reference would dangle.
  engine::Ref<ItemBox> gone(empty);
  Fund(0, 20);
  OpenManage("subServices");
  Press("buy", &Find("subServices page"));
  Frames(2);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(store().spawnedItemBoxes.empty());
}

}  // namespace
}  // namespace game
