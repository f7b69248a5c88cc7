#pragma once
// The rate-us dialog. Here so far: its opening, which the clock's day change asks
// for; the stars, the submission and the review flow come with the dialog.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class RateBox : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  // The dialog's visible part.
  engine::Ref<engine::CanvasGroup> panel;
  engine::Ref<engine::Text> des, title;
  // The player closed the dialog after a five-star rating: it never opens again.
  bool rated = false;

  // Opens the dialog unless it is open already or the player has rated the game.
  void OpenRateBox();

  ENGINE_CLASS(RateBox, engine::Component, (panel, des, title, rated, OpenRateBox), (), ())
};

}  // namespace game
