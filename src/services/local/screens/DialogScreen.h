#pragma once
// A question on a card over the game, with up to three answers as buttons; it
// keeps the game's taps off while it is open. Questions asked meanwhile wait their turn.

#include <array>
#include <deque>
#include <functional>

#include "engine/scene/Component.h"
#include "services/local/ChoiceDialog.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace services::local {

class DialogScreen final : public engine::Component {
 public:
  static constexpr size_t kMaxAnswers = 3;

  // Builds the screen, hidden, on the overlay canvas.
  static DialogScreen& Build(engine::Canvas& overlay);
  // Throws ArgumentError for a question without answers or with more than kMaxAnswers.
  void Ask(Question question, std::function<void(int answer)> answered);
  bool IsShowing() const;
  // Answers the question shown, as a tap on that answer's button does.
  void Answer(int answer);

 private:
  struct Pending {
    Question question;
    std::function<void(int)> answered;
  };
  void ShowFirst();

  engine::Ref<engine::Node> panel_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> message_;
  std::array<engine::Ref<engine::Text>, kMaxAnswers> answerLabels_;
  std::deque<Pending> pending_;
  ENGINE_CLASS_NOFIELDS(DialogScreen, Component)
};

// The consent and review stand-ins' dialog over the screen; without it, the first answer is taken.
class DialogScreenView final : public ChoiceDialog {
 public:
  explicit DialogScreenView(DialogScreen& screen) : screen_(screen) {}
  void Ask(Question question, std::function<void(int answer)> answered) override;

 private:
  engine::Ref<DialogScreen> screen_;
};

}  // namespace services::local
