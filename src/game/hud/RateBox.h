#pragma once
// The rate-us dialog: one to five stars, a feedback or an encouraging text, a
// thank-you at submission, and the store's review flow after five stars. Once the
// player has closed it after five stars it never opens again.

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ReviewPort.h"

namespace game {

class StarBox;

class RateBox : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kResizeSeconds = 0.5f;
  static constexpr float kLabelFadeSeconds = 0.3f;
  static constexpr float kThanksSeconds = 0.6f;
  static constexpr float kPartFadeSeconds = 0.15f;
  static constexpr float kReviewWaitSeconds = 2;
  static constexpr int kTopStar = 5;
  static constexpr int kLastFeedbackStar = 3;

  // The dialog's visible part.
  engine::Ref<engine::CanvasGroup> panel;
  engine::Ref<StarBox> starBox;
  engine::Ref<engine::Node> textBox, submitbtn, okBtn;
  engine::Ref<engine::Text> des, title;
  // The dialog's height once a star is chosen, and before.
  float bigBoxHeight = 0;
  float smallBoxHeight = 0;
  engine::Ref<engine::Image> thanksImage;
  // The rating chosen last; 0 until a star is chosen.
  int lastStar = 0;
  // The player closed the dialog after a five-star rating: it never opens again.
  bool rated = false;

  // Opens the dialog, from its opening state, unless it is open already or the player has rated the game.
  void OpenRateBox();
  void SetStar(int star);
  void Submit();
  void OK();
  // Starts the store's review flow.
  void RateAndReview();

 private:
  enum class Words { Feedback, Awesome, Thanks };
  void ChangeLabels(Words words);
  void ChangeLabel(const engine::Ref<engine::Text>& label, const std::string& text, engine::Tween RateBox::* fade);
  void ResetParts();
  engine::Routine IE_Review();

  engine::Tween desTextFadeTween, titleTextFadeTween;
  std::unique_ptr<services::ReviewClient> reviewManager;

  ENGINE_CLASS(RateBox, engine::Component,
               (panel, starBox, textBox, submitbtn, okBtn, des, title, bigBoxHeight, smallBoxHeight, thanksImage,
                lastStar, rated, OpenRateBox, SetStar, Submit, OK, RateAndReview),
               (), ())
};

}  // namespace game
