// The push and pop routines of the page container. A routine that fails part-way
// takes out what it had made, puts the pages it had touched back as they were,
// and ends with the error; its scope clears the flag and releases the lock.

#include "engine/scene/World.h"
#include "orvane/screens/PageContainer.h"

namespace Orvane::UI {
namespace {

using Receiver = IPageContainerCallbackReceiver;
using ScreenRoutines::AllTerminated;
using ScreenRoutines::ThrowIfAnyFailed;

constexpr const char* kPopCountTooLarge = "Cannot transition because the page count is less than the pop count.";
constexpr const char* kPopCountNotPositive = "Cannot transition because the pop count is not positive.";

}  // namespace

engine::Routine PageContainer::PushRoutine(const engine::TypeInfo* kind, std::string key, bool playAnimation,
                                           bool stack, std::optional<std::string> pageId, bool loadAsync,
                                           OnLoad onLoad) {
  // Comes before the scope is made, so a refused push has no flag or lock of its own to undo.
  ThrowIfBusy();
  TransitionScope scope(*this);
  TemplateHandle handle = StartLoad(key, loadAsync);
  std::string id;
  engine::Ref<Page> enter, exit;
  std::optional<std::string> dropped;
  bool recorded = false, committed = false;
  try {
    while (!handle->IsDone()) co_await engine::NextFrame{};
    id = pageId ? *pageId : NewGuid();
    enter = &Instantiate<Page>(handle, *kind, id);
    // From here a failure releases the page by its id; before this there is no page, and the
    // handle goes straight back to the loader.
    recorded = true;
    if (onLoad) onLoad(id, *enter);
    AsyncProcessHandlePtr loaded = enter->AfterLoad(ContainerRect());
    while (!loaded->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*loaded);

    // The new page is not on the stack yet, so this is still the old top, or null on a first push.
    // A failure before this point leaves `exit` empty, and no page is restored.
    exit = TopPage();
    _callbackReceivers.Notify(&Receiver::BeforePush, enter.Get(), exit.TryGet());
    AsyncProcessHandlePtr swap = StartSwap(true, playAnimation, enter, exit);
    while (!swap->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*swap);

    // A top page pushed with `stack` false is dropped now: if A was pushed that way, pushing B
    // leaves only B. This is the point of no return, after which a failure keeps the new page.
    dropped = PutOnTop(id, enter, !_isActivePageStacked && exit);
    committed = true;
    // The flag goes down before the Did members and observers run, while the scope itself is
    // released only at the end.
    scope.ClearFlag();
    Complete(true, enter.Get(), exit.TryGet());
    if (dropped) {
      AsyncProcessHandlePtr cleanup = exit->BeforeRelease();
      while (!cleanup->IsTerminated()) co_await engine::NextFrame{};
      std::string droppedId = *dropped;
      // Emptied before the release, so that an error from here on does not make the handler
      // release the page a second time.
      dropped.reset();
      Release(droppedId, exit);
      // Checked only after the release, so a failing Cleanup still lets the page go.
      ScreenRoutines::ThrowIfFailed(*cleanup);
    }
    _isActivePageStacked = stack;
  } catch (...) {
    if (!committed) {
      if (recorded)
        Release(id, enter);
      else
        AssetLoader().Release(*handle);
      if (Page* shown = exit.TryGet()) shown->Restore(true);
    } else {
      if (dropped) Release(*dropped, exit);
      // The new page stays on top despite the error, so the next push must know whether to keep
      // it.
      _isActivePageStacked = stack;
    }
    throw;
  }
  scope.Release();
}

engine::Routine PageContainer::PopRoutine(bool playAnimation, int popCount) {
  // Both counts are checked before the stack is read, so the indexes below stay in range and there
  // is a top page.
  if (popCount <= 0) throw engine::InvalidOperationError(kPopCountNotPositive);
  if (static_cast<int>(_pages.size()) < popCount) throw engine::InvalidOperationError(kPopCountTooLarge);
  ThrowIfBusy();
  TransitionScope scope(*this);
  engine::Ref<Page> exit = TopPage();
  std::vector<std::pair<std::string, engine::Ref<Page>>> popped;
  for (int i = 0; i < popCount; ++i) {
    // Walks down from the top: with A, B, C and a count of 2 it takes C, then B. The id is copied
    // into `popped`, as the stack entry goes away later.
    const std::string& id = _orderedPageIds[_orderedPageIds.size() - 1 - static_cast<size_t>(i)];
    popped.emplace_back(id, _pages.at(id));
  }
  size_t below = _orderedPageIds.size() - static_cast<size_t>(popCount);
  // Null when the whole stack is popped. With A, B, C and a count of 2, `below` is 1 and A comes
  // back.
  engine::Ref<Page> enter = below > 0 ? _pages.at(_orderedPageIds[below - 1]) : nullptr;
  bool committed = false, released = false;
  try {
    _callbackReceivers.Notify(&Receiver::BeforePop, enter.TryGet(), exit.Get());
    AsyncProcessHandlePtr swap = StartSwap(false, playAnimation, enter, exit);
    while (!swap->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*swap);

    // `popped` runs from the top down, so each pop_back removes the id just erased from the map.
    for (const auto& [id, page] : popped) {
      _pages.erase(id);
      _orderedPageIds.pop_back();
    }
    committed = true;
    scope.ClearFlag();
    Complete(false, enter.TryGet(), exit.Get());
    AsyncProcessHandlePtr cleanup = exit->BeforeRelease();
    while (!cleanup->IsTerminated()) co_await engine::NextFrame{};
    // Set before the loop, so the handler does not start the releases over if one of them fails.
    released = true;
    for (const auto& [id, page] : popped) Release(id, page);
    ScreenRoutines::ThrowIfFailed(*cleanup);
    // A page that had another above it was one to be kept, so the next push must not drop it.
    _isActivePageStacked = true;
  } catch (...) {
    if (!committed) {
      // The stack is still unchanged here, so only the looks of the two pages need undoing: the
      // top one shown, the one beneath covered.
      if (Page* shown = exit.TryGet()) shown->Restore(true);
      if (Page* covered = enter.TryGet()) covered->Restore(false);
    } else {
      if (!released)
        for (const auto& [id, page] : popped) Release(id, page);
      _isActivePageStacked = true;
    }
    throw;
  }
  scope.Release();
}

AsyncProcessHandlePtr PageContainer::StartSwap(bool push, bool playAnimation, engine::Ref<Page> enter,
                                               engine::Ref<Page> exit) {
  return ScreenRoutines::Start(*this, SwapRoutine(push, playAnimation, enter, exit), ScreenRoutines::Errors::HandedOn);
}

engine::Routine PageContainer::SwapRoutine(bool push, bool playAnimation, engine::Ref<Page> enter,
                                           engine::Ref<Page> exit) {
  // Either side may be missing: a first push has no page to exit, and popping the last page has
  // none to enter.
  AsyncProcessHandlePtr exitStep = exit ? exit->BeforeExit(push, enter.TryGet()) : nullptr;
  AsyncProcessHandlePtr enterStep = enter ? enter->BeforeEnter(push, exit.TryGet()) : nullptr;
  while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};
  // Stops before an animation starts if either preparation failed; the calling routine then
  // restores the pages.
  ThrowIfAnyFailed(exitStep, enterStep);
  exitStep = exit ? exit->Exit(push, playAnimation, enter.TryGet()) : nullptr;
  enterStep = enter ? enter->Enter(push, playAnimation, exit.TryGet()) : nullptr;
  while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};
}

std::optional<std::string> PageContainer::PutOnTop(const std::string& pageId, engine::Ref<Page> page, bool dropTop) {
  std::optional<std::string> dropped;
  if (dropTop) {
    // The id is copied before pop_back destroys the original, and the map and the order list are
    // changed together to stay in step.
    dropped = _orderedPageIds.back();
    _pages.erase(*dropped);
    _orderedPageIds.pop_back();
  }
  _pages[pageId] = page;
  _orderedPageIds.push_back(pageId);
  return dropped;
}

void PageContainer::Complete(bool push, Page* enter, Page* exit) {
  // The leaving page is told first, then the entering one, and the observers last, when both pages
  // have ended their transition.
  if (exit) exit->AfterExit(push, enter);
  if (enter) enter->AfterEnter(push, exit);
  _callbackReceivers.Notify(push ? &Receiver::AfterPush : &Receiver::AfterPop, enter, exit);
}

}  // namespace Orvane::UI
