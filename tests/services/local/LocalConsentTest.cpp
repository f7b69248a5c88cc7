#include "services/ServicesFixture.h"
#include "services/local/LocalConsent.h"

namespace services::local {
namespace {

class LocalConsentTest : public ServicesFixture {
 protected:
  // The start-up's steps: update, then the form, then the question of ads; each outcome as a word.
  std::vector<std::string> RunFlow(LocalConsent& consent) {
    std::vector<std::string> outcomes;
    // A task's result is an optional error, so an empty one means success and reads "none", while
    // an error with code 1 reads "error 1".
    auto word = [](const engine::Task<std::optional<FormError>>& task) {
      return task.Result() ? "error " + std::to_string(task.Result()->code) : std::string("none");
    };
    auto update = consent.RequestConsentInfoUpdate();
    EXPECT_FALSE(update.IsCompleted()) << "the answer comes in a later frame";
    EXPECT_TRUE(RunUntil([&] { return update.IsCompleted(); }));
    outcomes.push_back("update " + word(update));
    auto form = consent.LoadAndShowConsentFormIfRequired();
    EXPECT_TRUE(RunUntil([&] { return form.IsCompleted(); }));
    outcomes.push_back("form " + word(form));
    outcomes.push_back(consent.CanRequestAds() ? "ads" : "no ads");
    return outcomes;
  }
  std::shared_ptr<ScriptedChoiceDialog> dialog = std::make_shared<ScriptedChoiceDialog>();
};

TEST_F(LocalConsentTest, OutcomesFollowTheScriptAndTheAnswer) {
  // In the first row the failed update also makes the form fail, with its own code 2, and the
  // dialog stays unasked.
  struct Case {
    const char* name;
    ConsentScript script;
    int answer;
    std::vector<std::string> outcomes;
    size_t asked;
  };
  const Case cases[] = {
      {"update fails", {.failUpdate = true}, LocalConsent::kAllow, {"update error 1", "form error 2", "no ads"}, 0},
      {"form fails", {.failForm = true}, LocalConsent::kAllow, {"update none", "form error 1", "no ads"}, 0},
      {"refused", {}, LocalConsent::kRefuse, {"update none", "form none", "no ads"}, 1},
      {"allowed", {}, LocalConsent::kAllow, {"update none", "form none", "ads"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer of the row before is still in the preferences; left there, the refusal would keep
    // the "allowed" row from asking its question.
    engine::prefs::DeleteAll();
    dialog = std::make_shared<ScriptedChoiceDialog>(c.answer);
    LocalConsent consent(dialog, c.script);
    EXPECT_EQ(RunFlow(consent), c.outcomes);
    EXPECT_EQ(dialog->Asked().size(), c.asked);
  }
}

TEST_F(LocalConsentTest, AnAnswerIsAskedOnceAndKeptForLaterStarts) {
  dialog->Queue(LocalConsent::kAllow);
  LocalConsent first(dialog);
  RunFlow(first);
  // A second object stands for the next start of the game; it shares only the dialog and the
  // preferences with the first.
  LocalConsent second(dialog);
  EXPECT_TRUE(second.CanRequestAds()) << "the kept answer counts before the update";
  EXPECT_EQ(RunFlow(second), (std::vector<std::string>{"update none", "form none", "ads"}));
  EXPECT_EQ(dialog->Asked().size(), 1u);
}

}  // namespace
}  // namespace services::local
