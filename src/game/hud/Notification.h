#pragma once
// The in-game banner: one notice at a time slides in with a coloured message,
// plays the sound its colour chooses, and fades away after its time.

#include "engine/async/Tween.h"
#include "engine/locale/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class Notification : public engine::Component {
 public:
  static constexpr engine::Color kInfo{1, 1, 1, 1};
  static constexpr engine::Color kSuccess{0, 1, 0, 1};
  // A light red: pure red is too dark to read on the banner's charcoal plate.
  static constexpr engine::Color kRefusal{1, 0.47f, 0.42f, 1};
  // How long every caller shows a notice.
  static constexpr float kDuration = 2;

  engine::Ref<engine::Text> notiText;
  engine::Ref<engine::CanvasGroup> opacity;
  engine::Ref<engine::Transform> hidePos, showPos;
  // Where a notice stands while the HUD is away for a card over the screen's middle (price mode): at
  // the top edge, so that it covers no card's title.
  engine::Ref<engine::Transform> raisedPos;
  // Where it stands while the computer is open: under the computer's top bar, which keeps the shop's
  // name and its cash in sight.
  engine::Ref<engine::Transform> underScreenBarPos;
  // Where it stands while the rate dialog shades the HUD, whose top bar stays in sight: at the bottom
  // edge, under the dialog's card, sliding up from below the screen.
  engine::Ref<engine::Transform> lowPos, lowHidePos;
  // Seconds left before the banner hides.
  float disableNotiTimer = 0;
  engine::Tween fadeTween, moveTween;
  bool isDisabling = false;

  // Shows one notice, replacing the one shown; there is no queue.
  void ShowNotification(const engine::LocalizedString& text, engine::Color color, bool playSound, float duration);
  // The usual call: the HUD's banner, with sound, for two seconds.
  static void Show(const engine::LocalizedString& text, engine::Color color);

 protected:
  void Frame() override;

 private:
  void PlaySound(engine::Color color) const;
  struct Slide {
    const engine::Transform& from;
    const engine::Transform& to;
  };
  // Where the banner slides from and to over what the screen shows now.
  Slide Path() const;

  ENGINE_CLASS(Notification, engine::Component,
               (notiText, opacity, hidePos, showPos, raisedPos, underScreenBarPos, lowPos, lowHidePos, disableNotiTimer,
                isDisabling, ShowNotification),
               (), ())
};

}  // namespace game
