#pragma once
// What pages, popups and sheets share: their place in the container, the canvas
// group that fades them, their transition's progress, the choice and playing of
// their transitions, and their lifecycle listeners by priority.

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/GameComponent.h"
#include "orvane/screens/CompositeLifecycleEvent.h"
#include "orvane/screens/Transitions.h"

namespace Orvane::UI {

class ScreenBase : public GameComponent {
 public:
  // The screen's own identifier, which partner patterns of other screens' entries test.
  const std::string& Id() const { return _id; }
  bool IsTransitioning() const { return isTransitioning_; }
  // 0 to 1: the running or the last transition's.
  float TransitionAnimationProgress() const { return transitionAnimationProgress_; }
  engine::Event<float> TransitionAnimationProgressChanged;
  // Sets the progress, then raises the event.
  void SetTransitionProgress(float progress);
  // Made on first use: each report reaches SetTransitionProgress through the main
  // thread's posted work, in order and a little later.
  const std::function<void(float)>& TransitionProgressReporter();
  // The screen's own rectangle, once loaded.
  engine::RectTransform* Rect() const { return _rectTransform.TryGet(); }

 protected:
  ScreenBase() = default;
  // The name of a template's instance without "(Clone)".
  static std::string TemplateName(const engine::Node& node);

  // Its rectangle (InvalidCastError without one), its canvas group (added when
  // missing) and the container's rectangle.
  void TakeParts(engine::RectTransform& parent);
  // Fills the container's rectangle again.
  void Fit();
  void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }
  // Puts the screen before the first sibling of a greater order, or last;
  // siblings without an order (no screen of the kind) are passed over.
  void PlaceByOrder(int order, const std::function<std::optional<int>(const engine::Node&)>& orderOf);
  // Starts or ends a transition of a kind's own type (none when it ends).
  void SetTransitioning(bool transitioning, std::optional<int32_t> type = std::nullopt) {
    isTransitioning_ = transitioning;
    transitionType_ = type;
  }
  std::optional<int32_t> TransitionTypeValue() const { return transitionType_; }
  // After a push, pop or show failed part-way: out of transition, and shown as
  // before (active, opaque, in place) or put away (inactive, clear).
  void Restore(bool shown);

  // The entries' animation, else a copy of the settings' default for the situation.
  static TransitionPtr Choose(TransitionPtr fromEntries, const UITransitionAnimationSO* defaultAnimation);
  // Picks the transition for a partner's id (entries, then the settings' default).
  using Chooser = std::function<TransitionPtr(std::string_view partnerId)>;
  // The enter or exit step of a screen that moves: opaque first when entering;
  // the chosen transition when asked; then back in place (entering) or clear
  // (leaving). Every step ends with progress 1.
  AsyncProcessHandlePtr AnimationStep(bool enter, bool moves, bool playAnimation, Chooser choose, ScreenBase* partner);

  std::string _id;

 private:
  engine::Routine AnimationRoutine(bool enter, bool moves, bool playAnimation, Chooser choose,
                                   engine::Ref<ScreenBase> partner);
  // Aims the animation at the partner, sets it up on this screen and starts it;
  // null when there is none or it has no length.
  AsyncProcessHandlePtr PlayTransition(const TransitionPtr& animation, ScreenBase* partner);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _parentTransform;
  engine::Ref<engine::RectTransform> _rectTransform;
  std::function<void(float)> _transitionProgressReporter;
  float transitionAnimationProgress_ = 0;
  bool isTransitioning_ = false;
  std::optional<int32_t> transitionType_;

  ENGINE_CLASS(ScreenBase, GameComponent, (), (_id), ())
};

// A screen whose lifecycle members are those of TLifecycleEvent, which it
// implements for itself and joins at priority 0 when loaded.
template <class TLifecycleEvent>
class Screen : public ScreenBase, public TLifecycleEvent {
 public:
  using EngineBase = ScreenBase;
  static constexpr std::string_view kTypeName = "Screen";
  using Lifecycle = TLifecycleEvent;

  // A plain listener, shared with its maker.
  void AddLifecycleEvent(std::shared_ptr<TLifecycleEvent> listener, int priority = 0) {
    _lifecycleEvents.AddItem(Held<TLifecycleEvent>::Shared(std::move(listener)), priority);
  }
  // A component or other engine object, passed over once it is gone.
  void AddLifecycleEvent(TLifecycleEvent& listener, int priority = 0) {
    _lifecycleEvents.AddItem(Held<TLifecycleEvent>::Object(listener), priority);
  }
  void RemoveLifecycleEvent(const TLifecycleEvent* listener) { _lifecycleEvents.RemoveItem(listener); }

 protected:
  Screen() = default;
  void JoinOwnLifecycle() { AddLifecycleEvent(static_cast<TLifecycleEvent&>(*this), 0); }
  using AwaitedMember = engine::Task<void> (TLifecycleEvent::*)();
  // An awaited member over every listener, started now.
  engine::Task<void> StartAwaited(AwaitedMember member) {
    return _lifecycleEvents.ExecuteLifecycleEventsSequentially(
        [member](TLifecycleEvent& listener) { return (listener.*member)(); });
  }
  // The same, bridged into a routine of this screen, whose waiter raises its error.
  AsyncProcessHandlePtr RunAwaited(AwaitedMember member) {
    return ScreenRoutines::Start(*this, ScreenRoutines::Bridge(StartAwaited(member)), ScreenRoutines::Errors::HandedOn);
  }
  void RunPlain(void (TLifecycleEvent::*member)()) {
    _lifecycleEvents.ExecuteLifecycleEventsSequentially([member](TLifecycleEvent& listener) { (listener.*member)(); });
  }

  CompositeLifecycleEvent<TLifecycleEvent> _lifecycleEvents;

 private:
  BOOST_DESCRIBE_CLASS(Screen, (ScreenBase), (), (), ())
};

}  // namespace Orvane::UI
