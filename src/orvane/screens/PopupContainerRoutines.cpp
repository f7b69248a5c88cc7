// The push and pop routines of the popup container. A routine that fails part-way
// takes out what it had made, puts the popups it had touched back as they were,
// and ends with the error; its scope clears the flag and releases the lock.

#include "engine/scene/World.h"
#include "orvane/screens/PopupContainer.h"

namespace Orvane::UI {
namespace {

using Receiver = IPopupContainerCallbackReceiver;
using ScreenRoutines::AllTerminated;
using ScreenRoutines::ThrowIfAnyFailed;

constexpr const char* kPopCountTooLarge = "Cannot transition because the popup count is less than the pop count.";
constexpr const char* kPopCountNotPositive = "Cannot transition because the pop count is not positive.";

}  // namespace

engine::Routine PopupContainer::PushRoutine(const engine::TypeInfo* kind, std::string key, bool playAnimation,
                                            std::optional<std::string> popupId, bool loadAsync, OnLoad onLoad) {
  // Checked before the scope exists, so a refused push leaves the state of the running transition
  // alone.
  ThrowIfBusy();
  TransitionScope scope(*this);
  TemplateHandle handle = StartLoad(key, loadAsync);
  std::string id;
  engine::Ref<Popup> enter, exit;
  engine::Ref<PopupBackdrop> backdrop;
  // These two flags steer the catch block: recorded says the popup exists under its id, committed
  // says it is on the stack.
  bool recorded = false, committed = false;
  try {
    while (!handle->IsDone()) co_await engine::NextFrame{};
    if (handle->Status() == AssetLoader::AssetLoadStatus::Failed) std::rethrow_exception(handle->OperationException());
    backdrop = &MakeBackdrop();
    id = popupId ? *popupId : NewGuid();
    enter = &Instantiate<Popup>(handle, *kind, id);
    recorded = true;
    if (onLoad) onLoad(id, *enter);
    AsyncProcessHandlePtr loaded = enter->AfterLoad(ContainerRect());
    while (!loaded->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*loaded);

    // Read before the new id is recorded, so this is the popup about to be covered, or null on an
    // empty stack.
    exit = TopPopup();
    _callbackReceivers.Notify(&Receiver::BeforePush, enter.Get(), exit.TryGet());
    // Both Before steps are started before either is waited for, so their listeners overlap. An
    // error in one stops the push before anything is animated.
    AsyncProcessHandlePtr exitStep = exit ? exit->BeforeExit(true, enter.Get()) : nullptr;
    AsyncProcessHandlePtr enterStep = enter->BeforeEnter(true, exit.TryGet());
    while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};
    ThrowIfAnyFailed(exitStep, enterStep);
    // Backdrop, covered popup and new popup start together, and the longest of the three decides
    // when the push goes on.
    AsyncProcessHandlePtr shown = backdrop->Enter(playAnimation);
    exitStep = exit ? exit->Exit(true, playAnimation, enter.Get()) : nullptr;
    enterStep = enter->Enter(true, playAnimation, exit.TryGet());
    while (!AllTerminated(shown, exitStep, enterStep)) co_await engine::NextFrame{};

    // The stack changes only after the animations, so until here TopPopup still gives the covered
    // popup. Map and order are updated with no wait between them and stay in step.
    _popups[id] = enter;
    _orderedPopupIds.push_back(id);
    committed = true;
    // The flag is cleared before the After steps and observers run, while the scope itself is
    // released only at the end. An error from here on is passed to the caller, but the popup stays
    // on the stack.
    scope.ClearFlag();
    if (exit) exit->AfterExit(true, enter.Get());
    enter->AfterEnter(true, exit.TryGet());
    _callbackReceivers.Notify(&Receiver::AfterPush, enter.Get(), exit.TryGet());
  } catch (...) {
    if (!committed) {
      // Once instantiated, the popup is released through the container under its id; before that
      // there is only the load handle to give back.
      if (recorded)
        ScreenContainer::Release(id, enter);
      else
        AssetLoader().Release(*handle);
      DropBackdrop(backdrop);
      // When the load or the initialising failed, exit is still empty and no popup needs
      // restoring.
      if (Popup* below = exit.TryGet()) below->Restore(true);
    }
    throw;
  }
  scope.Release();
}

engine::Routine PopupContainer::PopRoutine(bool playAnimation, int popCount) {
  // Both count checks come before the scope and before TopPopups, which relies on them. With two
  // popups, a count of 3 ends here with nothing to undo.
  if (popCount <= 0) throw engine::InvalidOperationError(kPopCountNotPositive);
  if (static_cast<int>(_orderedPopupIds.size()) < popCount) throw engine::InvalidOperationError(kPopCountTooLarge);
  ThrowIfBusy();
  TransitionScope scope(*this);
  engine::Ref<Popup> exit = TopPopup();
  std::vector<Popped> popped = TopPopups(popCount);
  // The number of popups that stay. With A, B, C and a count of 2 it is 1, so A at index 0 comes
  // back; with a count of 3 it is 0 and enter is null.
  size_t below = _orderedPopupIds.size() - static_cast<size_t>(popCount);
  engine::Ref<Popup> enter = below > 0 ? _popups.at(_orderedPopupIds[below - 1]) : nullptr;
  bool committed = false, released = false;
  try {
    _callbackReceivers.Notify(&Receiver::BeforePop, enter.TryGet(), exit.Get());
    AsyncProcessHandlePtr exitStep = exit->BeforeExit(false, enter.TryGet());
    AsyncProcessHandlePtr enterStep = enter ? enter->BeforeEnter(false, exit.Get()) : nullptr;
    while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};
    ThrowIfAnyFailed(exitStep, enterStep);
    std::vector<AsyncProcessHandlePtr> exits = PlayExits(popped, enter.TryGet(), playAnimation);
    enterStep = enter ? enter->Enter(false, playAnimation, exit.Get()) : nullptr;
    while (!AllTerminated(exits, enterStep)) co_await engine::NextFrame{};

    for (const Popped& gone : popped) {
      _popups.erase(gone.id);
      // The popped list runs top first, so each pop_back takes off the id just erased from the
      // map: C, then B.
      _orderedPopupIds.pop_back();
    }
    committed = true;
    scope.ClearFlag();
    exit->AfterExit(false, enter.TryGet());
    if (enter) enter->AfterEnter(false, exit.Get());
    _callbackReceivers.Notify(&Receiver::AfterPop, enter.TryGet(), exit.Get());
    // Cleanup is waited for while the popup still exists; the popups and backdrops are destroyed
    // only after it.
    AsyncProcessHandlePtr cleanup = exit->BeforeRelease();
    while (!cleanup->IsTerminated()) co_await engine::NextFrame{};
    // Set before the loop, so that an error from the loop or the check below does not make the
    // catch block release the popups again.
    released = true;
    for (const Popped& gone : popped) Release(gone);
    // A failed cleanup is reported only now, after the popups are gone, so it cannot keep them
    // alive.
    ScreenRoutines::ThrowIfFailed(*cleanup);
  } catch (...) {
    if (!committed) {
      if (Popup* top = exit.TryGet()) top->Restore(true);
      if (Popup* next = enter.TryGet()) next->Restore(true);
    } else if (!released) {
      // An After step or observer threw once the popups had left the stack. Nothing else lists
      // them any more, so they are released here.
      for (const Popped& gone : popped) Release(gone);
    }
    throw;
  }
  scope.Release();
}

}  // namespace Orvane::UI
