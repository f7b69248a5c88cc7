#pragma once
// A full-screen page of a page stack, with its lifecycle members, its transition
// entries for push and pop, and the steps its container runs it through.

#include <optional>

#include "orvane/screens/PushPopScreen.h"
#include "orvane/screens/TransitionEntries.h"

namespace Orvane::UI {

class Page;
class PageContainer;

using IPageLifecycleEvent = IPushPopLifecycleEvent<Page>;
using IPageContainerCallbackReceiver = IPushPopContainerCallbackReceiver<Page>;

enum class PageTransitionType : int32_t { PushEnter = 0, PushExit = 1, PopEnter = 2, PopExit = 3 };

class Page : public PushPopScreen<Page> {
 public:
  // Drawing order among the container's pages (higher above).
  int order = 0;
  PageTransitionContainer animationContainer;

  void SetId(std::string id) { _id = std::move(id); }
  std::optional<PageTransitionType> TransitionType() const {
    auto type = TransitionTypeValue();
    return type ? std::optional(static_cast<PageTransitionType>(*type)) : std::nullopt;
  }

 private:
  friend class PageContainer;
  // The steps of a push or pop, for the container alone.
  AsyncProcessHandlePtr AfterLoad(engine::RectTransform& parent);
  AsyncProcessHandlePtr BeforeEnter(bool push, Page* partnerPage);
  AsyncProcessHandlePtr Enter(bool push, bool playAnimation, Page* partnerPage);
  void AfterEnter(bool push, Page* partnerPage);
  AsyncProcessHandlePtr BeforeExit(bool push, Page* partnerPage);
  AsyncProcessHandlePtr Exit(bool push, bool playAnimation, Page* partnerPage);
  void AfterExit(bool push, Page* partnerPage);
  AsyncProcessHandlePtr BeforeRelease() { return RunAwaited(&IPageLifecycleEvent::Cleanup); }
  // Needs no routine, so it also works while the framework's root is going away.
  void BeforeReleaseAndForget() { ScreenRoutines::Forget(StartAwaited(&IPageLifecycleEvent::Cleanup)); }

  engine::Routine Prepare(bool push, bool enter);
  ScreenBase::Chooser TransitionChooser(bool push, bool enter) const;

  ENGINE_CLASS(Page, PushPopScreen<Page>, (order, animationContainer), (), ())
};

}  // namespace Orvane::UI
