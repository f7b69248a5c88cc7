/*
 * Holds what screens share: taking their rectangle, canvas group and parent, fitting and ordering
 * them there, restoring them after a failure, and running one animation step. TakeParts has to run
 * first, because fitting, ordering and playing use the parts it stores. AnimationStep starts a
 * routine that asks a chooser for the animation, waits for it, and sets the end state and a
 * progress of 1.
 */
#include "orvane/screens/Screen.h"

#include "engine/scene/World.h"
#include "orvane/core/RectHelpers.h"
#include "orvane/core/SceneHelpers.h"
#include "orvane/screens/TransitionRoutine.h"

namespace Orvane::UI {
namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}

std::string ScreenBase::TemplateName(const engine::Node& node) {
  std::string name = node.Name();
  // Searches again after each removal, so "Menu(Clone)(Clone)" becomes "Menu".
  for (size_t at; (at = name.find(kCloneSuffix)) != std::string::npos;) name.erase(at, kCloneSuffix.size());
  return name;
}

void ScreenBase::SetTransitionProgress(float progress) {
  // Stored before the event, so a listener that reads the progress back sees the new value.
  transitionAnimationProgress_ = progress;
  TransitionAnimationProgressChanged.Invoke(progress);
}

const std::function<void(float)>& ScreenBase::TransitionProgressReporter() {
  // Built on first use and then reused. It holds a Ref, not a bare pointer, because the posted
  // call runs later: if the screen is gone by then, the value is dropped.
  if (!_transitionProgressReporter)
    _transitionProgressReporter = [self = engine::Ref<ScreenBase>(this)](float progress) {
      engine::World::Current().Post([self, progress] {
        if (ScreenBase* screen = self.TryGet()) screen->SetTransitionProgress(progress);
      });
    };
  return _transitionProgressReporter;
}

void ScreenBase::TakeParts(engine::RectTransform& parent) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  // Thrown before any part is stored.
  if (!rect) throw engine::InvalidCastError("Unable to cast object of type 'Transform' to type 'RectTransform'.");
  _rectTransform = rect;
  _canvasGroup = &C::GetOrAddComponent<engine::CanvasGroup>(*this);
  _parentTransform = &parent;
}

void ScreenBase::Restore(bool shown) {
  SetTransitioning(false);
  // A hidden screen is not fitted; it only gets alpha 0 and an inactive node.
  if (shown) Fit();
  SetAlpha(shown ? 1.0f : 0.0f);
  GetNode().SetActive(shown);
}

void ScreenBase::Fit() { C::FillWithParent(*_rectTransform, *_parentTransform); }

void ScreenBase::PlaceByOrder(int order, const std::function<std::optional<int>(const engine::Node&)>& orderOf) {
  engine::Node& parent = _parentTransform->GetNode();
  int index = parent.ChildCount() - 1;
  // Finds the first child with a higher order. With orders 1, 5, 9 and this screen last with order
  // 5, the 9 at index 2 is found and the screen goes before it. Equal orders keep the newcomer
  // behind, children without an order are skipped, and with no higher one it goes last.
  for (int i = 0; i < parent.ChildCount(); ++i)
    if (std::optional<int> other = orderOf(parent.Child(i)); other && *other > order) {
      index = i;
      break;
    }
  GetNode().SetSiblingIndex(index);
}

TransitionPtr ScreenBase::Choose(TransitionPtr fromEntries, const UITransitionAnimationSO* defaultAnimation) {
  if (fromEntries) return fromEntries;
  // The default goes through CopyOf, because PlayTransition sets the partner and the target on the
  // animation it gets.
  return defaultAnimation ? CopyOf(*defaultAnimation) : nullptr;
}

AsyncProcessHandlePtr ScreenBase::AnimationStep(bool enter, bool moves, bool playAnimation, Chooser choose,
                                                ScreenBase* partner) {
  return ScreenRoutines::Start(*this, AnimationRoutine(enter, moves, playAnimation, std::move(choose), partner));
}

engine::Routine ScreenBase::AnimationRoutine(bool enter, bool moves, bool playAnimation, Chooser choose,
                                             engine::Ref<ScreenBase> partner) {
  if (moves) {
    // An entering screen is made visible before its animation, an exiting one is hidden after it;
    // swapped, neither animation would be seen.
    if (enter) SetAlpha(1);
    if (playAnimation) {
      ScreenBase* other = partner.TryGet();
      // Without a partner, or when it is already gone, the chooser gets an empty id.
      if (auto played = PlayTransition(choose(other ? other->Id() : std::string_view()), other))
        while (!played->IsTerminated()) co_await engine::NextFrame{};
    }
    // Filling again also puts back the place and scale an entering animation moved.
    if (enter)
      Fit();
    else
      SetAlpha(0);
  }
  // Reached by screens that do not move or have no animation as well, so the progress ends at 1
  // for them too.
  SetTransitionProgress(1);
}

AsyncProcessHandlePtr ScreenBase::PlayTransition(const TransitionPtr& animation, ScreenBase* partner) {
  if (!animation || animation->Duration() <= 0) return nullptr;
  // Partner and target are set before the routine is created; the partner is null when there is
  // none.
  animation->SetPartner(partner ? partner->Rect() : nullptr);
  animation->Setup(*_rectTransform);
  return ScreenRoutines::Start(*this, TransitionExtension::CreateRoutine(animation, TransitionProgressReporter()));
}

}  // namespace Orvane::UI
