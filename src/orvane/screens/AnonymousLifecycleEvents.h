#pragma once
// Lifecycle listeners made of plain callbacks, for code that would rather not
// write a listener class: one list of task callbacks for each awaited member and
// one event for each plain member. The extensions build one and add it to a
// screen in one call.

#include <functional>
#include <memory>
#include <vector>

#include "orvane/screens/Page.h"
#include "orvane/screens/Popup.h"
#include "orvane/screens/Sheet.h"

namespace Orvane::UI {

using TaskCallback = std::function<engine::Task<void>()>;
using TaskCallbacks = std::vector<TaskCallback>;

// Calls every callback of the list before awaiting any; the task ends when all
// theirs have. A callback that throws stops the rest and the call.
engine::Task<void> RunAll(const TaskCallbacks& callbacks);
// Subscribes a plain callback, when one is given, as the first subscriber.
void SubscribeFirst(engine::Event<>& event, std::function<void()> callback);

// The callbacks a page or popup listener is made of; any may be left out.
struct PushPopLifecycleCallbacks {
  TaskCallback initialize = nullptr, onWillPushEnter = nullptr;
  std::function<void()> onDidPushEnter = nullptr;
  TaskCallback onWillPushExit = nullptr;
  std::function<void()> onDidPushExit = nullptr;
  TaskCallback onWillPopEnter = nullptr;
  std::function<void()> onDidPopEnter = nullptr;
  TaskCallback onWillPopExit = nullptr;
  std::function<void()> onDidPopExit = nullptr;
  TaskCallback onCleanup = nullptr;
};

// The listener of pages or popups.
template <class TScreen>
class AnonymousPushPopLifecycleEvent : public IPushPopLifecycleEvent<TScreen> {
 public:
  using Callbacks = PushPopLifecycleCallbacks;

  explicit AnonymousPushPopLifecycleEvent(Callbacks callbacks = {}) {
    for (auto [list, callback] : {std::pair{&initialize_, &callbacks.initialize},
                                  {&willPushEnter_, &callbacks.onWillPushEnter},
                                  {&willPushExit_, &callbacks.onWillPushExit},
                                  {&willPopEnter_, &callbacks.onWillPopEnter},
                                  {&willPopExit_, &callbacks.onWillPopExit},
                                  {&cleanup_, &callbacks.onCleanup}})
      if (*callback) list->push_back(std::move(*callback));
    SubscribeFirst(OnDidPushEnter, std::move(callbacks.onDidPushEnter));
    SubscribeFirst(OnDidPushExit, std::move(callbacks.onDidPushExit));
    SubscribeFirst(OnDidPopEnter, std::move(callbacks.onDidPopEnter));
    SubscribeFirst(OnDidPopExit, std::move(callbacks.onDidPopExit));
  }

  // The lists, to which callbacks may be added or from which they may be taken at any time.
  TaskCallbacks& OnInitialize() { return initialize_; }
  TaskCallbacks& OnWillPushEnter() { return willPushEnter_; }
  TaskCallbacks& OnWillPushExit() { return willPushExit_; }
  TaskCallbacks& OnWillPopEnter() { return willPopEnter_; }
  TaskCallbacks& OnWillPopExit() { return willPopExit_; }
  TaskCallbacks& OnCleanup() { return cleanup_; }
  engine::Event<> OnDidPushEnter, OnDidPushExit, OnDidPopEnter, OnDidPopExit;

 private:
  engine::Task<void> Initialize() override { return RunAll(initialize_); }
  engine::Task<void> WillPushEnter() override { return RunAll(willPushEnter_); }
  engine::Task<void> WillPushExit() override { return RunAll(willPushExit_); }
  engine::Task<void> WillPopEnter() override { return RunAll(willPopEnter_); }
  engine::Task<void> WillPopExit() override { return RunAll(willPopExit_); }
  engine::Task<void> Cleanup() override { return RunAll(cleanup_); }
  void DidPushEnter() override { OnDidPushEnter.Invoke(); }
  void DidPushExit() override { OnDidPushExit.Invoke(); }
  void DidPopEnter() override { OnDidPopEnter.Invoke(); }
  void DidPopExit() override { OnDidPopExit.Invoke(); }

  TaskCallbacks initialize_, willPushEnter_, willPushExit_, willPopEnter_, willPopExit_, cleanup_;
};

using AnonymousPageLifecycleEvent = AnonymousPushPopLifecycleEvent<Page>;
using AnonymousPopupLifecycleEvent = AnonymousPushPopLifecycleEvent<Popup>;

struct SheetLifecycleCallbacks {
  TaskCallback initialize = nullptr, onWillEnter = nullptr;
  std::function<void()> onDidEnter = nullptr;
  TaskCallback onWillExit = nullptr;
  std::function<void()> onDidExit = nullptr;
  TaskCallback onCleanup = nullptr;
};

class AnonymousSheetLifecycleEvent final : public ISheetLifecycleEvent {
 public:
  using Callbacks = SheetLifecycleCallbacks;

  explicit AnonymousSheetLifecycleEvent(Callbacks callbacks = {});

  TaskCallbacks& OnInitialize() { return initialize_; }
  TaskCallbacks& OnWillEnter() { return willEnter_; }
  TaskCallbacks& OnWillExit() { return willExit_; }
  TaskCallbacks& OnCleanup() { return cleanup_; }
  engine::Event<> OnDidEnter, OnDidExit;

 private:
  engine::Task<void> Initialize() override { return RunAll(initialize_); }
  engine::Task<void> WillEnter() override { return RunAll(willEnter_); }
  engine::Task<void> WillExit() override { return RunAll(willExit_); }
  engine::Task<void> Cleanup() override { return RunAll(cleanup_); }
  void DidEnter() override { OnDidEnter.Invoke(); }
  void DidExit() override { OnDidExit.Invoke(); }

  TaskCallbacks initialize_, willEnter_, willExit_, cleanup_;
};

// Builds a listener of the screen's kind from callbacks and adds it at `priority`.
// The listener is not handed back: it stays with the screen.
template <class TScreen, class TListener>
struct ScreenExtensions {
  static void AddLifecycleEvent(TScreen& screen, typename TListener::Callbacks callbacks = {}, int priority = 0) {
    screen.AddLifecycleEvent(std::make_shared<TListener>(std::move(callbacks)), priority);
  }
};
using PageExtensions = ScreenExtensions<Page, AnonymousPageLifecycleEvent>;
using PopupExtensions = ScreenExtensions<Popup, AnonymousPopupLifecycleEvent>;
using SheetExtensions = ScreenExtensions<Sheet, AnonymousSheetLifecycleEvent>;

}  // namespace Orvane::UI
