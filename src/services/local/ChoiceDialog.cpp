/*
 * Builds questions from localized texts and answers them from a script, posting the reply to the
 * current world so that Ask returns before its callback runs.
 */
#include "services/local/ChoiceDialog.h"

#include "engine/locale/Localization.h"
#include "engine/scene/World.h"

namespace services::local {

Question LocalizedQuestion(std::string_view title, std::string_view message,
                           std::initializer_list<std::string_view> answers) {
  auto text = [](std::string_view key) { return engine::localization::Get("Dialogs", key); };
  Question question{text(title), text(message), {}};
  for (std::string_view answer : answers) question.answers.push_back(text(answer));
  return question;
}

void ScriptedChoiceDialog::Ask(Question question, std::function<void(int answer)> answered) {
  asked_.push_back(std::move(question));
  int answer = defaultAnswer_;
  // Each queued answer serves one question: with 1 queued and a default of 0, two questions get 1
  // and then 0.
  if (!queued_.empty()) {
    answer = queued_.front();
    queued_.erase(queued_.begin());
  }
  engine::World::Current().Post([answered = std::move(answered), answer] { answered(answer); });
}

}  // namespace services::local
