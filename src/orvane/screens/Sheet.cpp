/*
 * Takes one sheet through its loading and through each show or hide. Prepare opens a transition by
 * setting its type, Enter or Exit animates it, and AfterEnter or AfterExit tells the listeners and
 * closes it.
 */
#include "orvane/screens/Sheet.h"

#include "orvane/screens/DefaultTransitionSetting.h"

namespace Orvane::UI {
namespace {

std::optional<int> SheetOrder(const engine::Node& node) {
  const Sheet* sheet = node.GetComponent<Sheet>();
  return sheet ? std::optional(sheet->order) : std::nullopt;
}

}  // namespace

AsyncProcessHandlePtr Sheet::AfterLoad(engine::RectTransform& parent) {
  TakeParts(parent);
  JoinOwnLifecycle();
  Fit();
  PlaceByOrder(order, SheetOrder);
  // Switching the node off does not stop Initialize, whose routine runs on the root.
  GetNode().SetActive(false);
  return RunAwaited(&ISheetLifecycleEvent::Initialize);
}

engine::Routine Sheet::Prepare(bool enter) {
  SetTransitioning(true, static_cast<int32_t>(enter ? SheetTransitionType::Enter : SheetTransitionType::Exit));
  GetNode().SetActive(true);
  Fit();
  SetTransitionProgress(0);
  // An entering sheet is active but clear while WillEnter runs, so it stays unseen until its
  // animation step makes it opaque.
  SetAlpha(enter ? 0 : 1);
  AsyncProcessHandlePtr will = RunAwaited(enter ? &ISheetLifecycleEvent::WillEnter : &ISheetLifecycleEvent::WillExit);
  while (!will->IsTerminated()) co_await engine::NextFrame{};
  // RunAwaited hands its error on without logging it, so it has to be raised here to reach whoever
  // waits for Prepare.
  ScreenRoutines::ThrowIfFailed(*will);
}

AsyncProcessHandlePtr Sheet::Enter(bool playAnimation, Sheet* partnerSheet) {
  return AnimationStep(true, true, playAnimation, TransitionChooser(true), partnerSheet);
}

AsyncProcessHandlePtr Sheet::Exit(bool playAnimation, Sheet* partnerSheet) {
  return AnimationStep(false, true, playAnimation, TransitionChooser(false), partnerSheet);
}

ScreenBase::Chooser Sheet::TransitionChooser(bool enter) const {
  return [this, enter](std::string_view partnerId) {
    return Choose(animationContainer.GetAnimation(enter, partnerId),
                  DefaultTransitionSetting::GetDefaultSheetTransition(enter));
  };
}

void Sheet::AfterEnter(Sheet*) {
  RunPlain(&ISheetLifecycleEvent::DidEnter);
  SetTransitioning(false);
}

void Sheet::AfterExit(Sheet*) {
  // DidExit runs while the node is still active and the transition type still set.
  RunPlain(&ISheetLifecycleEvent::DidExit);
  GetNode().SetActive(false);
  SetTransitioning(false);
}

}  // namespace Orvane::UI
