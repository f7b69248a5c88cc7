/*
 * Shows and hides the panel behind a popup and turns a tap on it into a pop. Created wires the
 * tap, Setup stores the parent rectangle and leaves the node inactive, and Enter and Exit then run
 * as routines that share Show and Play. Setup must come before Enter or Exit, because Show fits
 * the backdrop to the stored parent.
 */
#include "orvane/screens/PopupBackdrop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "orvane/core/RectHelpers.h"
#include "orvane/core/SceneHelpers.h"
#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/PopupContainer.h"
#include "orvane/screens/ScreenRoutines.h"
#include "orvane/screens/TransitionRoutine.h"

namespace Orvane::UI {

void PopupBackdrop::Created() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
  _canvasGroup = &C::GetOrAddComponent<engine::CanvasGroup>(*this);
  if (!closePopupWhenClicked) return;
  if (!GetComponent<engine::Image>()) GetNode().AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0));
  // A button already on the template keeps its own transition; only one added here is set to None.
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    button = &GetNode().AddComponent<engine::Button>();
    button->SetTransition(engine::Transition::None);
  }
  button->onClick.AddListener(engine::Bind<&PopupBackdrop::OnTap>(this));
}

void PopupBackdrop::OnTap() {
  // Whichever backdrop is tapped, the top popup goes; during a transition nothing does.
  PopupContainer* container = PopupContainer::Of(*_rectTransform, true);
  // The pop is animated and takes off one popup. With no container found, the tap does nothing.
  if (container && !container->IsInTransition()) container->Pop(true, 1);
}

void PopupBackdrop::Setup(engine::RectTransform& parent) {
  _parentTransform = &parent;
  C::FillWithParent(*_rectTransform, parent);
  _canvasGroup->SetInteractable(closePopupWhenClicked);
  GetNode().SetActive(false);
}

void PopupBackdrop::Show() {
  GetNode().SetActive(true);
  // Place and alpha are reset on each showing, so an animation starts from a full, opaque backdrop
  // whatever an earlier one left behind.
  C::FillWithParent(*_rectTransform, *_parentTransform);
  _canvasGroup->SetAlpha(1);
}

AsyncProcessHandlePtr PopupBackdrop::Enter(bool playAnimation) {
  return ScreenRoutines::Start(*this, EnterRoutine(playAnimation));
}

AsyncProcessHandlePtr PopupBackdrop::Exit(bool playAnimation) {
  return ScreenRoutines::Start(*this, ExitRoutine(playAnimation));
}

AsyncProcessHandlePtr PopupBackdrop::Play(const TransitionPtr& animation) {
  // Null tells the routines that there is nothing to wait for, so they go straight to their end
  // state. A duration of 0 counts as no animation.
  if (!animation || animation->Duration() <= 0) return nullptr;
  animation->Setup(*_rectTransform);
  return ScreenRoutines::Start(*this, TransitionExtension::CreateRoutine(animation));
}

engine::Routine PopupBackdrop::EnterRoutine(bool playAnimation) {
  Show();
  if (playAnimation) {
    TransitionPtr own = animationContainer.GetAnimation(true);
    // The backdrop's own animation wins; the settings' default is asked for only when there is
    // none.
    if (auto played = Play(own ? own : DefaultTransitionSetting::PopupBackdropEnter()))
      while (!played->IsTerminated()) co_await engine::NextFrame{};
  }
  // Fits again after the animation, which may have moved or scaled the rectangle, so the end state
  // is the same with and without one.
  C::FillWithParent(*_rectTransform, *_parentTransform);
}

engine::Routine PopupBackdrop::ExitRoutine(bool playAnimation) {
  Show();
  if (playAnimation) {
    TransitionPtr own = animationContainer.GetAnimation(false);
    if (auto played = Play(own ? own : DefaultTransitionSetting::PopupBackdropExit()))
      while (!played->IsTerminated()) co_await engine::NextFrame{};
  }
  // Hiding comes after the wait; doing it earlier would cut the exit animation off.
  _canvasGroup->SetAlpha(0);
  GetNode().SetActive(false);
}

}  // namespace Orvane::UI
