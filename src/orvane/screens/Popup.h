#pragma once
// A popup of a popup stack, shown over its own backdrop. The popups below a new
// one stay where they are and stay visible behind its backdrop.

#include <optional>

#include "orvane/screens/PushPopScreen.h"
#include "orvane/screens/TransitionEntries.h"

namespace Orvane::UI {

class Popup;
class PopupContainer;

using IPopupLifecycleEvent = IPushPopLifecycleEvent<Popup>;
using IPopupContainerCallbackReceiver = IPushPopContainerCallbackReceiver<Popup>;

enum class PopupTransitionType : int32_t { Enter = 0, Exit = 1 };

class Popup : public PushPopScreen<Popup> {
 public:
  PopupTransitionContainer animationContainer;

  const PopupTransitionContainer& AnimationContainer() const { return animationContainer; }
  // Enter while it comes in by a push, Exit while it leaves by a pop.
  std::optional<PopupTransitionType> TransitionAnimationType() const {
    auto type = TransitionTypeValue();
    return type ? std::optional(static_cast<PopupTransitionType>(*type)) : std::nullopt;
  }

 protected:
  // Its own id, for templates that do not take their name as id.
  void SetId(std::string id) { _id = std::move(id); }

 private:
  friend class PopupContainer;
  // The steps of a push or pop, for the container alone.
  AsyncProcessHandlePtr AfterLoad(engine::RectTransform& parent);
  AsyncProcessHandlePtr BeforeEnter(bool push, Popup* partnerPopup);
  // Only the popup that comes in by a push, or leaves by a pop, moves.
  AsyncProcessHandlePtr Enter(bool push, bool playAnimation, Popup* partnerPopup);
  void AfterEnter(bool push, Popup* partnerPopup);
  AsyncProcessHandlePtr BeforeExit(bool push, Popup* partnerPopup);
  AsyncProcessHandlePtr Exit(bool push, bool playAnimation, Popup* partnerPopup);
  void AfterExit(bool push, Popup* partnerPopup);
  AsyncProcessHandlePtr BeforeRelease() { return RunAwaited(&IPopupLifecycleEvent::Cleanup); }
  void BeforeReleaseAndForget() { ScreenRoutines::Forget(StartAwaited(&IPopupLifecycleEvent::Cleanup)); }

  engine::Routine Prepare(bool push, bool enter);
  ScreenBase::Chooser TransitionChooser(bool enter) const;

  ENGINE_CLASS(Popup, PushPopScreen<Popup>, (animationContainer), (), ())
};

}  // namespace Orvane::UI
