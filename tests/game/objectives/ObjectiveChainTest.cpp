// The objective chain moves on by itself when an objective has nothing left to
// wait for, and a tutorial step never trips over what the player holds.

#include "game/GameFixture.h"
#include "game/inventory/Container.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/objectives/Objectives.h"
#include "game/save/SaveManager.h"
#include "game/sections/Section.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "game/tutorials/TutorialSteps.h"

namespace game::testing {
namespace {

class ObjectiveChainTest : public GameTest {
 protected:
  ObjectiveManager& chain() const { return *SceneReferences::Get().objectiveManager; }
  StoreDatabase& store() const { return *SceneReferences::Get().storeDatabase; }
  // The place of the first objective of that kind after the tutorial.
  template <class Kind>
  int First() const {
    for (size_t i = static_cast<size_t>(chain().lastTutorialIndex); i < chain().objectives.size(); ++i)
      if (dynamic_cast<Kind*>(chain().objectives[i].TryGet())) return static_cast<int>(i);
    ADD_FAILURE() << "no such objective in the chain";
    return 0;
  }
  void OwnEverything() {
    store().licenses = store().allLicensesData;
    for (const auto& section : store().allSections) store().sectionsUnlocked.push_back(section->sectionData);
  }
};

TEST_F(ObjectiveChainTest, AnObjectiveWithNothingLeftToDoCompletesAtOnceAndTheChainMovesOn) {
  OwnEverything();
  struct Case {
    const char* name;
    int index;
    int progress;
  };
  const Case cases[] = {
      {"every licence owned", First<BuyLicense>(), 0},
      {"every section open", First<BuySection>(), 0},
      {"a count already past its target", First<CheckoutProcess>(), 99},
      {"a count exactly at its target", First<OrderAProduct>(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chain().LoadObjectiveSave(c.index, c.progress);
    Frames(1);
    EXPECT_GT(chain().currentObjectiveIndex, c.index);
    EXPECT_EQ(engine::prefs::GetInt(SaveManager::kObjectiveIndexKey, -1), chain().currentObjectiveIndex)
        << "the next one is saved";
  }
}

TEST_F(ObjectiveChainTest, ABuyWithLicencesLeftWaitsForTheNextPurchase) {
  int index = First<BuyLicense>();
  chain().LoadObjectiveSave(index, 0);
  Frames(2);
  EXPECT_EQ(chain().currentObjectiveIndex, index) << "licences are left to buy";
  store().onLicenseUnlock.Invoke();
  EXPECT_EQ(chain().currentObjectiveIndex, index + 1);
}

TEST_F(ObjectiveChainTest, PlacingAnItemWithNoBoxInTheHandsLeavesThePlacingStepWaiting) {
  chain().Init();
  Frames(2);
  ASSERT_EQ(chain().currentObjectiveIndex, 0);
  auto* placing = dynamic_cast<DisplaceItemTutorial*>(chain().objectives[2].TryGet());
  ASSERT_NE(placing, nullptr);
  chain().currentObjectiveIndex = 2;
  chain().LoadObjective();
  Container& shelf = *store().spawnedContainers.front();
  shelf.OnItemDisplace();
  Frames(1);
  EXPECT_EQ(chain().currentObjectiveIndex, 2);
  EXPECT_FALSE(shelf.destroyable) << "the starting shelf stays out of the bin";
}

}  // namespace
}  // namespace game::testing
