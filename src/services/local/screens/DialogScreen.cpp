/*
 * Shows questions one at a time from a queue whose front is the one on screen. Build makes a fixed
 * set of buttons, and ShowFirst reuses them for the front question, hiding those it doesn't need.
 * Answer removes the front, brings up the next question or hides the panel, and then reports the
 * choice. The queue alone decides whether the dialog counts as showing.
 */
#include "services/local/screens/DialogScreen.h"

#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/local/screens/ScreenKit.h"

namespace services::local {
namespace {

constexpr engine::Vec2 kCardSize{1100, 600};
// Three buttons and the two gaps between them take 3 * 320 + 2 * 32 = 1024 of the card's 1100
// units.
constexpr float kButtonWidth = 320;
constexpr float kMinAnswerSize = 28;  // a long answer shrinks to fit its button, but no further
// Comes to 32 + 104 / 2 = 84.
constexpr float kButtonsY = kit::kGap + kit::kButtonHeight / 2;  // centres above the card's lower edge
constexpr engine::Color kBackdrop = kit::kCharcoal.WithAlpha(0.6f);

}  // namespace

DialogScreen& DialogScreen::Build(engine::Canvas& overlay) {
  engine::RectTransform& panel = kit::Stretch("Dialog", overlay.GetTransform());
  auto& screen = panel.GetNode().AddComponent<DialogScreen>();
  kit::Fill(panel, kBackdrop);
  engine::RectTransform& card = kit::Card("Question", panel, {0.5f, 0.5f}, kCardSize, kit::kPaper);
  screen.title_ = &kit::Label(kit::Place("Title", card, {0.5f, 1}, {kCardSize.x - 2 * kit::kGap, 90}, {0, -90}), "",
                              kit::kTitleSize, kit::kTeal);
  screen.title_->SetFontStyle(engine::FontStyle::Bold);
  screen.message_ = &kit::Label(kit::Place("Message", card, {0.5f, 0.52f}, {kCardSize.x - 3 * kit::kGap, 230}), "",
                                kit::kTextSize, kit::kCharcoal);
  // All the buttons start at the same centred spot; ShowFirst spreads them out once the number of
  // answers is known.
  for (size_t i = 0; i < kMaxAnswers; ++i) {
    engine::RectTransform& button = kit::Place("Answer " + std::to_string(i + 1), card, {0.5f, 0},
                                               {kButtonWidth, kit::kButtonHeight}, {0, kButtonsY});
    kit::LabelButton(button, "", i == 0 ? kit::kCoral : kit::kTeal, kit::kPaper, screen,
                     [&screen, i] { screen.Answer(static_cast<int>(i)); });
    // LabelButton returns the button, not its label, so the text is looked up beneath it.
    screen.answerLabels_[i] = button.GetNode().GetComponentInChildren<engine::Text>();
    screen.answerLabels_[i]->SetBestFit(true, kMinAnswerSize, kit::kTextSize);
  }
  screen.panel_ = &panel.GetNode();
  panel.GetNode().SetActive(false);
  return screen;
}

void DialogScreen::Ask(Question question, std::function<void(int answer)> answered) {
  // Rejected before queueing, so code that reads the front question can count on one to
  // kMaxAnswers answers.
  if (question.answers.empty() || question.answers.size() > kMaxAnswers)
    throw engine::ArgumentError("a dialog takes one to three answers");
  pending_.push_back({std::move(question), std::move(answered)});
  // A size of one means nothing else was open; otherwise the question waits until Answer reaches
  // it.
  if (pending_.size() == 1) ShowFirst();
}

bool DialogScreen::IsShowing() const { return !pending_.empty(); }

// Lays the answers out in one centred row.
void DialogScreen::ShowFirst() {
  const Question& question = pending_.front().question;
  title_->SetText(question.title);
  message_->SetText(question.message);
  // Slots are 352 apart, and each unused one moves the row right by 176. Three answers sit at
  // -352, 0 and 352, two at -176 and 176, and a single one at 0.
  float shift = static_cast<float>(kMaxAnswers - question.answers.size()) * (kButtonWidth + kit::kGap) / 2;
  for (size_t i = 0; i < kMaxAnswers; ++i) {
    // The label is a direct child of its button, so the parent is the node to hide or move.
    engine::Node& button = *answerLabels_[i]->GetNode().Parent();
    button.SetActive(i < question.answers.size());
    if (i >= question.answers.size()) continue;
    answerLabels_[i]->SetText(question.answers[i]);
    auto& rect = static_cast<engine::RectTransform&>(button.GetTransform());
    float x = (static_cast<float>(i) - 1) * (kButtonWidth + kit::kGap) + shift;
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
  panel_->SetActive(true);
}

void DialogScreen::Answer(int answer) {
  // An index beyond the question's own answers is ignored and leaves the question open, even if a
  // hidden button exists for it.
  if (pending_.empty() || answer < 0 || static_cast<size_t>(answer) >= pending_.front().question.answers.size()) return;
  // The entry leaves the queue before its callback runs. A callback that asks a follow-up
  // therefore finds consistent state: the new question shows at once if the queue is empty, or
  // else joins the end.
  Pending answered = std::move(pending_.front());
  pending_.pop_front();
  if (pending_.empty())
    panel_->SetActive(false);
  else
    ShowFirst();
  answered.answered(answer);
}

void DialogScreenView::Ask(Question question, std::function<void(int answer)> answered) {
  if (DialogScreen* screen = screen_.TryGet()) return screen->Ask(std::move(question), std::move(answered));
  // Posted rather than called here, so the caller is not answered from inside its own Ask.
  engine::World::Current().Post([answered = std::move(answered)] { answered(0); });
}

}  // namespace services::local
