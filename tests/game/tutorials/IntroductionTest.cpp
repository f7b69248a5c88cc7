// A newcomer's first session, from an empty data folder, through touches alone:
// the language, the greeting, the store's name, looking and walking, then every
// tutorial step up to the first order delivered.

#include "game/ScriptedPlayer.h"

namespace game {
namespace {

class IntroductionTest : public testing::ScriptedPlayer {
 protected:
  void SetUp() override {
    fullStartUp = true;
    ScriptedPlayer::SetUp();
  }
};

TEST_F(IntroductionTest, ANewcomerIsLedFromTheLanguageToTheFirstSaleAndTheFirstOrder) {
  EXPECT_TRUE(refs().loadingPanel->GetNode().ActiveSelf());
  PlayIntroduction("Thimble & Thread");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Shown(intro().tutorialBorder));
  PlayTutorial();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(Shown(intro().tutorialBorder)) << "the frame goes with the tutorial";
  EXPECT_EQ(steps.size(), 11u);
  const std::string& order = steps[9];
  EXPECT_NE(order.find("licence"), std::string::npos) << "the order step names the licence";
  EXPECT_LT(order.find("licence"), order.find("order")) << "and takes it first";
}

// The cross keeps the default name, free to change later, and the introduction goes on.
TEST_F(IntroductionTest, ClosingTheNameDialogKeepsTheDefaultNameAndGoesOn) {
  ASSERT_NO_FATAL_FAILURE(UpToTheName());
  ChangeStoreName& naming = *refs().changeStoreName;
  TapNode(Named(naming.GetNode(), "close"));
  Seconds(0.8f);
  EXPECT_FALSE(naming.GetNode().ActiveInHierarchy());
  EXPECT_EQ(store().storeName, SaveManager::kDefaultStoreName);
  EXPECT_FALSE(store().storeNameChanged);
  ASSERT_TRUE(Shown(intro().lookTut));
  EXPECT_FALSE(InputManager::instance->disableInput) << "the dialog's input gate is lifted";
  Look(1.2f);
  EXPECT_TRUE(Shown(intro().moveTut));
}

}  // namespace
}  // namespace game
