#pragma once
// The listener and observer interfaces of the two stacks, pages and popups,
// which push and pop alike: one template each, named for each kind of screen.

#include "engine/async/Task.h"

namespace Orvane::UI {

// A screen's lifecycle listener. The awaited members run by priority; the Did
// members are plain calls. TScreen names the kind of screen; listeners of any
// class implement it, so it is no base that only TScreen derives from.
template <class TScreen>
class IPushPopLifecycleEvent {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  virtual ~IPushPopLifecycleEvent() = default;
  virtual engine::Task<void> Initialize() = 0;
  virtual engine::Task<void> WillPushEnter() = 0;
  virtual engine::Task<void> WillPushExit() = 0;
  virtual engine::Task<void> WillPopEnter() = 0;
  virtual engine::Task<void> WillPopExit() = 0;
  virtual engine::Task<void> Cleanup() = 0;
  virtual void DidPushEnter() = 0;
  virtual void DidPushExit() = 0;
  virtual void DidPopEnter() = 0;
  virtual void DidPopExit() = 0;
};

// An observer of a stack. In a push, `enter` is the new screen and `exit` the
// one that was on top; in a pop, `exit` was on top and `enter` is on top after.
// Either may be null.
template <class TScreen>
class IPushPopContainerCallbackReceiver {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  virtual ~IPushPopContainerCallbackReceiver() = default;
  virtual void BeforePush(TScreen* enter, TScreen* exit) = 0;
  virtual void AfterPush(TScreen* enter, TScreen* exit) = 0;
  virtual void BeforePop(TScreen* enter, TScreen* exit) = 0;
  virtual void AfterPop(TScreen* enter, TScreen* exit) = 0;
};

// The awaited and plain members for a push or pop, entering or exiting.
template <class TLifecycle>
auto WillMember(bool push, bool enter) {
  if (push) return enter ? &TLifecycle::WillPushEnter : &TLifecycle::WillPushExit;
  return enter ? &TLifecycle::WillPopEnter : &TLifecycle::WillPopExit;
}
template <class TLifecycle>
auto DidMember(bool push, bool enter) {
  if (push) return enter ? &TLifecycle::DidPushEnter : &TLifecycle::DidPushExit;
  return enter ? &TLifecycle::DidPopEnter : &TLifecycle::DidPopExit;
}

}  // namespace Orvane::UI
