#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "game/GameFixture.h"
#include "game/hud/InfoBar.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIManager.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {

class InfoBarTest : public testing::GameTest {
 protected:
  InfoBar& bar() const { return *UIManager::Instance().infoBar; }
  StoreDatabase& store() const { return *SceneReferences::Get().storeDatabase; }
  // Physics steps of 0.02 s, a frame each.
  void Steps(int count) { Frames(count, 0.02f); }
  std::string Cash() const { return bar().cash->GetText(); }
};

TEST_F(InfoBarTest, CashCountsInTwentyStepsWithItsDeltaLine) {
  EXPECT_EQ(bar().expAdd->GetText(), "+0") << "the first frame's refresh adds no experience";
  EXPECT_EQ(bar().storeLevel->GetComponent<engine::Text>()->GetText(), engine::localization::Get("Hud", "level", 1));
  store().AddCash(100, "Test", false, false);
  EXPECT_TRUE(bar().addBarCash->ActiveSelf());
  EXPECT_EQ(bar().addBarCashValue->GetText(), "+ 100.00");
  Steps(19);
  EXPECT_NE(Cash(), engine::format::Money(store().cash)) << "still counting";
  Steps(1);
  EXPECT_EQ(Cash(), engine::format::Money(store().cash));
  Steps(60);
  EXPECT_FALSE(bar().addBarCash->ActiveSelf());

  store().AddCash(-12.5f, "Test", false, false);
  EXPECT_EQ(bar().addBarCashValue->GetText(), "- $12.50");
  float target = store().cash;
  store().AddCash(0, "Test", false, false);  // the value already targeted: nothing
  Steps(20);
  EXPECT_EQ(Cash(), engine::format::Money(target));
}

// The bar shows the store's level and experience from the first frames, never the bare text,
// in a new game as in a stored one, and before the loading screen has gone.
TEST_F(InfoBarTest, TheLevelShowsFromTheFirstFramesOfANewAndAStoredGame) {
  engine::prefs::SetInt(SaveManager::kLevelKey, 3);
  engine::prefs::SetInt(SaveManager::kExpKey, 1200);
  fullStartUp = true;
  Restart();
  EXPECT_EQ(bar().storeLevel->GetComponent<engine::Text>()->GetText(), engine::localization::Get("Hud", "level", 3));
  EXPECT_FLOAT_EQ(bar().expFill->FillAmount(), 1200.0f / 3000.0f);
}

TEST_F(InfoBarTest, ACountOnALargeBalanceEndsAfterItsStepsAndNoBalanceShowsMinusZero) {
  store().cash = 100000.5f;
  bar().UpdateCash(true);
  store().AddCash(0.01f, "Test", false, false);  // each step is too small to move a balance this large
  Steps(20);
  EXPECT_FLOAT_EQ(bar().currentCash, store().cash);
  Steps(60);
  EXPECT_FALSE(bar().addCashCor.IsRunning());
  EXPECT_FALSE(bar().addBarCash->ActiveSelf());

  store().cash = -0.004f;
  bar().UpdateCash(true);
  EXPECT_EQ(Cash(), "0.00");
}

TEST_F(InfoBarTest, EnergyCountsOneUnitAStep) {
  int start = store().energy;
  store().AddEnergy(3, "Test", false);
  EXPECT_EQ(bar().addBarEnergyValue->GetText(), "+3");
  Steps(3);
  EXPECT_EQ(bar().energy->GetText(), std::to_string(start + 3));
  Steps(60);
  store().AddEnergy(-5, "Test", false);
  EXPECT_EQ(bar().addBarEnergyValue->GetText(), "-5");
  Steps(5);
  EXPECT_EQ(bar().energy->GetText(), std::to_string(start - 2));
}

}  // namespace
}  // namespace game
