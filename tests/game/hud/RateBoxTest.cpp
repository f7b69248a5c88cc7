/*
 * Taps through the rate box in the running game and checks its wording, its star colours, its
 * reopening, and the store's review behind five stars. The fixture installs a review with a
 * scripted dialog before the game starts, then drives the box with taps followed by stretches of
 * frames. After each of those frames the title is compared with the last one seen, which is how
 * changes of wording are counted. A test opens the box before it taps stars or buttons.
 */
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/GameFixture.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/RateBox.h"
#include "game/hud/StarBox.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "services/local/LocalReview.h"

namespace game::testing {
namespace {

class RateBoxTest : public GameTest {
 protected:
  // The store's review answers by script, so that its dialog does not cover the rate box.
  void BeforeStart() override {
    // The dialog is shared with the installed service, so the test can still read the questions
    // after handing the service over.
    services::Install<services::ReviewPort>(std::make_unique<services::local::LocalReview>(review_));
  }
  // What the store's review has asked so far.
  const std::vector<services::local::Question>& ReviewAsked() const { return review_->Asked(); }
  RateBox& Box() const { return *UIManager::Instance().rateBox; }
  // Stars are numbered from 1 as the player counts them, so Star(5) is stars[4]. A number of 0
  // would wrap to a huge index.
  StarRate& Star(int number) const { return *Box().starBox->stars[static_cast<size_t>(number - 1)]; }
  void Open() {
    Box().OpenRateBox();
    Seconds(0.6f);
  }
  void Choose(int stars) {
    TapNode(Star(stars).GetNode());
    // Stars light one every 0.1 s, so five need about 0.5 s and have settled before the next tap.
    Seconds(0.8f);
  }
  // Counts the title's changes of words from here on.
  int TitleChanges() const { return changes_; }
  // Call this after Open(), or the words that the opening sets would count as a change.
  void Watch() {
    last_ = Box().title->GetText();
    changes_ = 0;
  }
  void Seconds(float seconds) {
    // Hides the inherited Seconds() to look at the title between frames. Adding 0.5 rounds to the
    // nearest count, so a quotient of 35.9999 runs 36 frames, not 35.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      Frames(1);
      if (const std::string& now = Box().title->GetText(); now != last_) {
        last_ = now;
        ++changes_;
      }
    }
  }
  void Tap(engine::Node& node) {
    TapNode(node);
    Seconds(0.8f);
  }
  const LocalizationStringManager& Messages() const { return LocalizationStringManager::Get(); }

 private:
  std::shared_ptr<services::local::ScriptedChoiceDialog> review_ =
      std::make_shared<services::local::ScriptedChoiceDialog>();
  std::string last_;
  int changes_ = 0;
};

TEST_F(RateBoxTest, TheWordsChangeOncePerKindOfRating) {
  Open();
  EXPECT_EQ(Box().title->GetText(), Messages().ratingTitle.Text());
  EXPECT_TRUE(InputManager::instance->disableInput);
  Watch();
  Choose(2);
  Choose(3);
  // Two and three stars share one wording, so the second choice must not set the title anew. Four
  // after five behaves the same way below.
  EXPECT_EQ(TitleChanges(), 1);
  EXPECT_EQ(Box().title->GetText(), Messages().feedBackTitle.Text());
  Choose(5);
  EXPECT_EQ(TitleChanges(), 2);
  EXPECT_EQ(Box().title->GetText(), Messages().awesomeTitle.Text());
  Choose(4);
  EXPECT_EQ(TitleChanges(), 2);
}

TEST_F(RateBoxTest, StarsLightInTurnAndUnlitOnesDim) {
  Open();
  TapNode(Star(3).GetNode());
  engine::Color on = Box().starBox->on, off = Box().starBox->off;
  Seconds(0.05f);
  EXPECT_NE(Star(2).image->GetColor(), on) << "one star every 0.1 s";
  Seconds(1);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Star(n).image->GetColor(), n <= 3 ? on : off) << n;
}

TEST_F(RateBoxTest, FourStarsLeaveItOpenToAskAgainFromItsOpeningState) {
  Open();
  Choose(4);
  Tap(*Box().submitbtn);
  EXPECT_EQ(Box().title->GetText(), Messages().thankTitle.Text());
  EXPECT_TRUE(Box().okBtn->ActiveSelf());
  Tap(*Box().okBtn);
  EXPECT_FALSE(Box().panel->GetNode().ActiveSelf());
  // A four-star rating does not set the flag that keeps the box shut, so the next Open() works and
  // must find everything the thanks page changed put back.
  EXPECT_FALSE(Box().rated);
  EXPECT_FALSE(InputManager::instance->disableInput);
  Open();
  EXPECT_TRUE(Box().panel->GetNode().ActiveSelf());
  EXPECT_EQ(Box().lastStar, 0);
  EXPECT_FALSE(Box().okBtn->ActiveSelf());
  EXPECT_FALSE(Box().thanksImage->GetNode().ActiveSelf());
  EXPECT_EQ(Box().starBox->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(Box().title->GetText(), Messages().ratingTitle.Text());
}

TEST_F(RateBoxTest, FiveStarsStartTheReviewAtOnceAndOkClosesItForGood) {
  std::vector<std::string> lines;
  int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  Open();
  Choose(5);
  Tap(*Box().submitbtn);
  // The sink writes into a local vector by reference, so it has to go before the test ends.
  engine::log::RemoveSink(sink);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "In_App_Review - LocalReviewClient"), lines.end());
  EXPECT_FALSE(Box().rated) << "not before OK";
  Tap(*Box().okBtn);
  EXPECT_TRUE(Box().rated);
  Box().OpenRateBox();
  Frames(2);
  EXPECT_FALSE(Box().panel->GetNode().ActiveSelf());
}

// The store's review stands in for the system's, but it speaks the player's language.
TEST_F(RateBoxTest, TheStoresReviewAsksInTheChosenLanguage) {
  // Read before the language is switched, because the same lookup gives the Chinese wording
  // afterwards.
  const std::string english = engine::localization::Get("Dialogs", "reviewText");
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  Open();
  Choose(5);
  Tap(*Box().submitbtn);
  ASSERT_EQ(ReviewAsked().size(), 1u);
  const services::local::Question& asked = ReviewAsked()[0];
  EXPECT_EQ(asked.message, engine::localization::Get("Dialogs", "reviewText"));
  EXPECT_NE(asked.message, english);
  EXPECT_EQ(asked.answers.size(), 2u);
}

}  // namespace
}  // namespace game::testing
