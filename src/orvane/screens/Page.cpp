/*
 * Carries one page through load, entry and exit, in steps that the page container calls in order:
 * Before, the animation, then After. Prepare is the shared first half of entry and exit; it marks
 * the transition that AfterEnter or AfterExit later ends.
 */
#include "orvane/screens/Page.h"

#include "orvane/screens/DefaultTransitionSetting.h"

namespace Orvane::UI {
namespace {

// The base keeps the type as a plain number, which Page::TransitionType casts back; a pop's
// entering page gives PopEnter, 2.
int32_t TransitionTypeOf(bool push, bool enter) {
  PageTransitionType type = push ? (enter ? PageTransitionType::PushEnter : PageTransitionType::PushExit)
                                 : (enter ? PageTransitionType::PopEnter : PageTransitionType::PopExit);
  return static_cast<int32_t>(type);
}

std::optional<int> PageOrder(const engine::Node& node) {
  const Page* page = node.GetComponent<Page>();
  return page ? std::optional(page->order) : std::nullopt;
}

}  // namespace

AsyncProcessHandlePtr Page::AfterLoad(engine::RectTransform& parent) {
  TakeParts(parent);
  JoinOwnLifecycle();
  TakeNameAsId();
  Fit();
  PlaceByOrder(order, PageOrder);
  // Keeps the page invisible while Initialize runs, which may take many frames.
  SetAlpha(0);
  return RunAwaited(&IPageLifecycleEvent::Initialize);
}

AsyncProcessHandlePtr Page::BeforeEnter(bool push, Page*) {
  return ScreenRoutines::Start(*this, Prepare(push, true), ScreenRoutines::Errors::HandedOn);
}

AsyncProcessHandlePtr Page::BeforeExit(bool push, Page*) {
  return ScreenRoutines::Start(*this, Prepare(push, false), ScreenRoutines::Errors::HandedOn);
}

engine::Routine Page::Prepare(bool push, bool enter) {
  SetTransitioning(true, TransitionTypeOf(push, enter));
  // A page covered earlier was switched off by AfterExit, so it must be active again before its
  // Will members run.
  GetNode().SetActive(true);
  Fit();
  SetTransitionProgress(0);
  SetAlpha(enter ? 0 : 1);
  AsyncProcessHandlePtr will = RunAwaited(WillMember<IPageLifecycleEvent>(push, enter));
  while (!will->IsTerminated()) co_await engine::NextFrame{};
  ScreenRoutines::ThrowIfFailed(*will);
}

AsyncProcessHandlePtr Page::Enter(bool push, bool playAnimation, Page* partnerPage) {
  return AnimationStep(true, true, playAnimation, TransitionChooser(push, true), partnerPage);
}

AsyncProcessHandlePtr Page::Exit(bool push, bool playAnimation, Page* partnerPage) {
  return AnimationStep(false, true, playAnimation, TransitionChooser(push, false), partnerPage);
}

ScreenBase::Chooser Page::TransitionChooser(bool push, bool enter) const {
  // The choice is made when the partner's id is passed in, and the lambda holds `this`, so the
  // page must still exist then.
  return [this, push, enter](std::string_view partnerId) {
    return Choose(animationContainer.GetAnimation(push, enter, partnerId),
                  DefaultTransitionSetting::GetDefaultPageTransition(push, enter));
  };
}

void Page::AfterEnter(bool push, Page*) {
  // The Did members run while the page still counts as in transition.
  RunPlain(DidMember<IPageLifecycleEvent>(push, true));
  SetTransitioning(false);
}

void Page::AfterExit(bool push, Page*) {
  RunPlain(DidMember<IPageLifecycleEvent>(push, false));
  // Comes after the Did members, so they still find the node active.
  GetNode().SetActive(false);
  SetTransitioning(false);
}

}  // namespace Orvane::UI
