/*
 * Starts lists of task callbacks together and sorts a sheet listener's optional callbacks: awaited
 * ones go into lists for RunAll, plain ones become event subscribers.
 */
#include "orvane/screens/AnonymousLifecycleEvents.h"

namespace Orvane::UI {

engine::Task<void> RunAll(const TaskCallbacks& callbacks) {
  // A copy: a callback may change the list while the others are called.
  TaskCallbacks called = callbacks;
  std::vector<engine::Task<void>> tasks;
  tasks.reserve(called.size());
  for (const TaskCallback& callback : called) tasks.push_back(callback());
  return engine::WhenAll(tasks);
}

void SubscribeFirst(engine::Event<>& event, std::function<void()> callback) {
  // An empty std::function is left out because calling one throws std::bad_function_call.
  if (callback) event.Add(engine::Callback<>::Function(nullptr, std::move(callback), "AnonymousCallback"));
}

// The loop pairs pointers, not the callbacks themselves, because elements of a braced list are
// const and could not be moved from.
AnonymousSheetLifecycleEvent::AnonymousSheetLifecycleEvent(Callbacks callbacks) {
  for (auto [list, callback] : {std::pair{&initialize_, &callbacks.initialize},
                                {&willEnter_, &callbacks.onWillEnter},
                                {&willExit_, &callbacks.onWillExit},
                                {&cleanup_, &callbacks.onCleanup}})
    if (*callback) list->push_back(std::move(*callback));
  SubscribeFirst(OnDidEnter, std::move(callbacks.onDidEnter));
  SubscribeFirst(OnDidExit, std::move(callbacks.onDidExit));
}

}  // namespace Orvane::UI
