/*
 * Carries one popup through its part of a push or pop, in the order its container calls the steps:
 * load, Before, Enter or Exit, After. Both popups of a transition take the same steps, but only
 * the moving one is activated, fitted and animated; the other just runs its listeners and its
 * progress. The load, Before and animation steps return handles, which the container waits on
 * before it goes further.
 */
#include "orvane/screens/Popup.h"

#include "orvane/screens/DefaultTransitionSetting.h"

namespace Orvane::UI {

AsyncProcessHandlePtr Popup::AfterLoad(engine::RectTransform& parent) {
  // Comes first because Fit reads the two rectangles stored here.
  TakeParts(parent);
  JoinOwnLifecycle();
  TakeNameAsId();
  // The popup keeps its template's active state.
  Fit();
  SetAlpha(0);
  return RunAwaited(&IPopupLifecycleEvent::Initialize);
}

AsyncProcessHandlePtr Popup::BeforeEnter(bool push, Popup*) {
  return ScreenRoutines::Start(*this, Prepare(push, true), ScreenRoutines::Errors::HandedOn);
}

AsyncProcessHandlePtr Popup::BeforeExit(bool push, Popup*) {
  return ScreenRoutines::Start(*this, Prepare(push, false), ScreenRoutines::Errors::HandedOn);
}

// A popup moves only when it is the one coming in by a push or leaving by a pop;
// one below a new popup just hears about it.
engine::Routine Popup::Prepare(bool push, bool enter) {
  // A push with enter, or a pop with exit, moves. A covered popup has push true and enter false,
  // which gives false, so its alpha and place stay untouched.
  bool moves = push == enter;
  if (moves) {
    SetTransitioning(true, static_cast<int32_t>(enter ? PopupTransitionType::Enter : PopupTransitionType::Exit));
    GetNode().SetActive(true);
    Fit();
    SetAlpha(enter ? 0 : 1);
  } else {
    SetTransitioning(true);
  }
  SetTransitionProgress(0);
  AsyncProcessHandlePtr will = RunAwaited(WillMember<IPopupLifecycleEvent>(push, enter));
  while (!will->IsTerminated()) co_await engine::NextFrame{};
  // Throwing a listener's error on makes this step's own handle fail, which is where the container
  // looks before it starts any animation.
  ScreenRoutines::ThrowIfFailed(*will);
}

AsyncProcessHandlePtr Popup::Enter(bool push, bool playAnimation, Popup* partnerPopup) {
  return AnimationStep(true, push, playAnimation, TransitionChooser(true), partnerPopup);
}

AsyncProcessHandlePtr Popup::Exit(bool push, bool playAnimation, Popup* partnerPopup) {
  // The second argument says whether the popup moves, so an exit passes !push: true for a pop,
  // false for a push that only covers it.
  return AnimationStep(false, !push, playAnimation, TransitionChooser(false), partnerPopup);
}

ScreenBase::Chooser Popup::TransitionChooser(bool enter) const {
  return [this, enter](std::string_view partnerId) {
    return Choose(animationContainer.GetAnimation(enter, partnerId),
                  DefaultTransitionSetting::GetDefaultPopupTransition(enter));
  };
}

void Popup::AfterEnter(bool push, Popup*) {
  // Listeners are called before the transition state is cleared.
  RunPlain(DidMember<IPopupLifecycleEvent>(push, true));
  SetTransitioning(false);
}

void Popup::AfterExit(bool push, Popup*) {
  RunPlain(DidMember<IPopupLifecycleEvent>(push, false));
  SetTransitioning(false);
}

}  // namespace Orvane::UI
