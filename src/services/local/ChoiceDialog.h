#pragma once
// A question over the game with a few answers: what the consent and review
// stand-ins ask with. The interface draws one; a script answers for tests and
// for runs without a screen.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace services::local {

struct Question {
  std::string title;
  std::string message;
  std::vector<std::string> answers;
};

// A question in the selected language, from keys of the "Dialogs" string table.
Question LocalizedQuestion(std::string_view title, std::string_view message,
                           std::initializer_list<std::string_view> answers);

class ChoiceDialog {
 public:
  virtual ~ChoiceDialog() = default;
  // Shows the question; `answered` runs once, on the main thread, with the index of the answer chosen.
  virtual void Ask(Question question, std::function<void(int answer)> answered) = 0;
};

// Answers in the next frame: the queued answers in order, then the default one.
class ScriptedChoiceDialog final : public ChoiceDialog {
 public:
  explicit ScriptedChoiceDialog(int defaultAnswer = 0) : defaultAnswer_(defaultAnswer) {}
  void Queue(int answer) { queued_.push_back(answer); }
  // Every question asked so far.
  const std::vector<Question>& Asked() const { return asked_; }

  void Ask(Question question, std::function<void(int answer)> answered) override;

 private:
  int defaultAnswer_;
  std::vector<int> queued_;
  std::vector<Question> asked_;
};

}  // namespace services::local
