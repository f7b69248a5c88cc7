#pragma once
// The backdrop behind each popup, made from a template when the popup is pushed.
// One set to close on a tap pops the top popup of its container.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/AsyncProcessHandle.h"
#include "orvane/core/GameComponent.h"
#include "orvane/screens/TransitionEntries.h"

namespace Orvane::UI {

class PopupBackdrop final : public GameComponent {
 public:
  PopupBackdropTransitionContainer animationContainer;
  bool closePopupWhenClicked = false;

  // Fills the container's rectangle, takes taps only when it closes its popup, and waits inactive.
  void Setup(engine::RectTransform& parent);
  // Shows itself, with its enter animation (else the settings' default) when asked.
  AsyncProcessHandlePtr Enter(bool playAnimation);
  // Plays its exit animation when asked, then hides.
  AsyncProcessHandlePtr Exit(bool playAnimation);

 protected:
  // A backdrop that closes its popup gets a clear image and a plain button, when it has none.
  void Created() override;

 private:
  void OnTap();
  void Show();
  engine::Routine EnterRoutine(bool playAnimation);
  engine::Routine ExitRoutine(bool playAnimation);
  // The animation's routine, or null when there is none of any length.
  AsyncProcessHandlePtr Play(const TransitionPtr& animation);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _parentTransform;
  engine::Ref<engine::RectTransform> _rectTransform;

  ENGINE_CLASS(PopupBackdrop, GameComponent, (animationContainer, closePopupWhenClicked), (), ())
};

}  // namespace Orvane::UI
