// The objective chain moves on by itself when an objective has nothing left to
// wait for, and a tutorial step never trips over what the player holds.

#include "engine/locale/Localization.h"
#include "game/GameFixture.h"
#include "game/checkout/CashierTable.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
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

// Tests drive the chain by loading a saved index and progress, then firing the events that the
// objectives listen to, without playing through the store itself.
class ObjectiveChainTest : public GameTest {
 protected:
  ObjectiveManager& chain() const { return *SceneReferences::Get().objectiveManager; }
  StoreDatabase& store() const { return *SceneReferences::Get().storeDatabase; }
  // The place of the first objective of that kind after the tutorial.
  template <class Kind>
  int First() const {
    // The search starts at the first regular objective, so a tutorial step of the same kind is
    // never returned.
    for (size_t i = static_cast<size_t>(chain().lastTutorialIndex); i < chain().objectives.size(); ++i)
      if (dynamic_cast<Kind*>(chain().objectives[i].TryGet())) return static_cast<int>(i);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the test runs on with index 0.
    ADD_FAILURE() << "no such objective in the chain";
    return 0;
  }
  std::string Description() const { return chain().objectiveText->GetText(); }
  void OwnEverything() {
    // The licence list is replaced as a whole, while the sections are added to those already
    // unlocked.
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
    // The index may jump by more than one, since with everything owned the next objective can also
    // be complete as soon as it loads.
    EXPECT_GT(chain().currentObjectiveIndex, c.index);
    // The fallback of -1 can't be mistaken for a saved index, so a missing save fails the check.
    EXPECT_EQ(engine::prefs::GetInt(SaveManager::kObjectiveIndexKey, -1), chain().currentObjectiveIndex)
        << "the next one is saved";
  }
}

TEST_F(ObjectiveChainTest, ABuyWithLicencesLeftWaitsForTheNextPurchase) {
  int index = First<BuyLicense>();
  chain().LoadObjectiveSave(index, 0);
  Frames(2);
  EXPECT_EQ(chain().currentObjectiveIndex, index) << "licences are left to buy";
  // The event alone finishes the objective, with no licence added to the store, and the chain has
  // moved on by the time Invoke returns.
  store().onLicenseUnlock.Invoke();
  EXPECT_EQ(chain().currentObjectiveIndex, index + 1);
}

TEST_F(ObjectiveChainTest, PlacingAnItemWithNoBoxInTheHandsLeavesThePlacingStepWaiting) {
  chain().Init();
  Frames(2);
  ASSERT_EQ(chain().currentObjectiveIndex, 0);
  auto* placing = dynamic_cast<DisplaceItemTutorial*>(chain().objectives[2].TryGet());
  ASSERT_NE(placing, nullptr);
  // The index is set by hand because LoadObjectiveSave moves any index inside the tutorial on to
  // the first regular objective, and this step could not be reached that way.
  chain().currentObjectiveIndex = 2;
  chain().LoadObjective();
  Container& shelf = *store().spawnedContainers.front();
  // The shelf reports a placed item while the player's hands are empty, so the step has no box to
  // look at and must cope with that.
  shelf.OnItemDisplace();
  Frames(1);
  EXPECT_EQ(chain().currentObjectiveIndex, 2);
  EXPECT_FALSE(shelf.destroyable) << "the starting shelf stays out of the bin";
}

TEST_F(ObjectiveChainTest, ASessionNeverResumesInsideTheTutorialAndTheFirstRegularObjectiveAsksForARating) {
  RateBox& rating = *SceneReferences::Get().uiManager->rateBox;
  ASSERT_FALSE(rating.panel->GetNode().ActiveSelf());
  // Index 4 lies inside the tutorial. The chain resumes at lastTutorialIndex instead, and the
  // saved 3 is dropped, as it belonged to another objective.
  chain().LoadObjectiveSave(4, 3);
  EXPECT_EQ(chain().currentObjectiveIndex, chain().lastTutorialIndex);
  EXPECT_EQ(chain().currentProgress, 0);
  EXPECT_EQ(engine::prefs::GetInt(SaveManager::kObjectiveProgressKey, -1), 0);
  EXPECT_TRUE(rating.panel->GetNode().ActiveSelf());
}

TEST_F(ObjectiveChainTest, ASavedCountGoesOnFromWhereItWasAndCountsOnlyItsOwnKind) {
  int checkout = First<CheckoutProcess>();
  int target = dynamic_cast<CheckoutProcess&>(*chain().objectives[static_cast<size_t>(checkout)]).numberOfCheckout;
  // With at least 3, the starting count of target - 2 is above zero and so shows that saved
  // progress is kept. For a target of 5 the count starts at 3, the first payment saves 4 and the
  // second completes the objective.
  ASSERT_GE(target, 3);
  chain().LoadObjectiveSave(checkout, target - 2);
  EXPECT_NE(Description().find(std::to_string(target - 2)), std::string::npos) << Description();
  CashierTable& counter = *SceneReferences::Get().cashierTable;
  counter.paymentSuccess.Invoke();
  EXPECT_EQ(engine::prefs::GetInt(SaveManager::kObjectiveProgressKey), target - 1);
  EXPECT_EQ(chain().currentObjectiveIndex, checkout);
  counter.paymentSuccess.Invoke();
  EXPECT_GT(chain().currentObjectiveIndex, checkout);

  int order = First<OrderAProduct>();
  chain().LoadObjectiveSave(order, 0);
  Deliverer& deliverer = *SceneReferences::Get().deliverer;
  deliverer.delivered.Invoke(ItemType::Furniture);
  EXPECT_EQ(chain().currentProgress, 0) << "furniture is no product";
  deliverer.delivered.Invoke(ItemType::Product);
  EXPECT_EQ(chain().currentProgress, 1) << "each package counts";
}

TEST_F(ObjectiveChainTest, ALevelAlreadyReachedCompletesASecondLater) {
  int index = First<ReachStoreLevelObjective>();
  auto& objective = dynamic_cast<ReachStoreLevelObjective&>(*chain().objectives[static_cast<size_t>(index)]);
  // One level above the requirement shows that the objective accepts a higher level, not just an
  // exact match.
  store().storeLevel = objective.requiredStoreLevel + 1;
  chain().LoadObjectiveSave(index, 0);
  Seconds(0.8f);
  EXPECT_EQ(chain().currentObjectiveIndex, index);
  // The two waits straddle the one-second delay: nothing has happened at 0.8 s, and the chain has
  // moved on by 1.2 s.
  Seconds(0.4f);
  EXPECT_GT(chain().currentObjectiveIndex, index);
}

TEST_F(ObjectiveChainTest, AFinishedChainShowsItsClosingWordsInThePlayersLanguage) {
  // An index equal to the number of objectives is one past the last, which is how a finished chain
  // is saved.
  chain().LoadObjectiveSave(static_cast<int>(chain().objectives.size()), 0);
  EXPECT_EQ(chain().objectiveTitle->GetText(), engine::localization::Get("Literals", ObjectiveManager::kFinishedTitle));
  EXPECT_EQ(Description(), engine::localization::Get("Literals", ObjectiveManager::kFinishedText));
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  Frames(1);
  EXPECT_EQ(chain().objectiveTitle->GetText(), "目标");
  // The chosen language is shared by the whole program, so English is put back for the tests that
  // follow.
  ASSERT_TRUE(engine::localization::Select("en"));
}

}  // namespace
}  // namespace game::testing
