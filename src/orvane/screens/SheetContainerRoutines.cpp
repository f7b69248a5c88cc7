// The routines of the sheet container. A registration that fails part-way is
// taken out again; a show or hide that fails puts its sheets back as they were.
// Either way the routine ends with the error, and a show's or hide's scope clears
// the flag and releases the lock.

#include "orvane/screens/SheetContainer.h"

namespace Orvane::UI {
namespace {

using Receiver = ISheetContainerCallbackReceiver;
using ScreenRoutines::AllTerminated;
using ScreenRoutines::ThrowIfAnyFailed;

}  // namespace

// Waits for the template, makes the sheet, lists it under its id and key, then lets onLoad and
// AfterLoad finish. The id is yielded last, so a caller does not get the id of a registration that
// failed.
engine::Routine SheetContainer::RegisterRoutine(const engine::TypeInfo* kind, std::string key, OnLoad onLoad,
                                                bool loadAsync, std::optional<std::string> sheetId) {
  TemplateHandle handle = StartLoad(key, loadAsync);
  while (!handle->IsDone()) co_await engine::NextFrame{};
  std::string id = sheetId ? *sheetId : NewGuid();
  // The key may already point to an earlier id. That id is kept because the assignment below
  // overwrites it, and Unregister is given it if the registration fails.
  std::optional<std::string> previousId;
  if (auto it = _sheetNameToId.find(key); it != _sheetNameToId.end()) previousId = it->second;
  Sheet* made = nullptr;
  try {
    made = &Instantiate<Sheet>(handle, *kind, id);
  } catch (...) {
    // Nothing has been listed yet, so there is just the loaded template to give back.
    AssetLoader().Release(*handle);
    throw;
  }
  engine::Ref<Sheet> sheet = made;
  _sheets.emplace_back(id, sheet);
  _sheetNameToId[key] = id;
  try {
    // The sheet is already listed under both id and key when the callback runs, and an error
    // thrown by the callback undoes the registration too.
    if (onLoad) onLoad(id, *sheet);
    AsyncProcessHandlePtr loaded = sheet->AfterLoad(ContainerRect());
    while (!loaded->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*loaded);
  } catch (...) {
    Unregister(id, key, previousId);
    throw;
  }
  co_yield id;
}

// Moves from the active sheet to the given one in two waits: first BeforeExit with BeforeEnter,
// then Exit with Enter. When exit is empty its step is null and the new sheet enters alone.
engine::Routine SheetContainer::ShowRoutine(std::string sheetId, bool playAnimation) {
  ThrowIfBusy();
  if (activeSheetId_ == sheetId)
    throw engine::InvalidOperationError("Cannot transition because the sheet is already active.");
  engine::Ref<Sheet> enter = Registered(sheetId);
  engine::Ref<Sheet> exit = ActiveSheet();
  // The refusals above come before the scope, so a rejected call does not open a transition of its
  // own.
  TransitionScope scope(*this);
  bool committed = false;
  try {
    _callbackReceivers.Notify(&Receiver::BeforeShow, enter.Get(), exit.TryGet());
    AsyncProcessHandlePtr exitStep = exit ? exit->BeforeExit(enter.Get()) : nullptr;
    AsyncProcessHandlePtr enterStep = enter->BeforeEnter(exit.TryGet());
    while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};
    ThrowIfAnyFailed(exitStep, enterStep);
    exitStep = exit ? exit->Exit(playAnimation, enter.Get()) : nullptr;
    enterStep = enter->Enter(playAnimation, exit.TryGet());
    while (!AllTerminated(exitStep, enterStep)) co_await engine::NextFrame{};

    // From here the new sheet is the active one. An error in the After calls still reaches the
    // caller, but no longer puts the old sheet back.
    activeSheetId_ = sheetId;
    committed = true;
    // The flag goes down before the After calls, while the lock is held until the scope is
    // released.
    scope.ClearFlag();
    if (exit) exit->AfterExit(enter.Get());
    enter->AfterEnter(exit.TryGet());
    _callbackReceivers.Notify(&Receiver::AfterShow, enter.Get(), exit.TryGet());
  } catch (...) {
    if (!committed) {
      // Either sheet may have gone during the waits, hence TryGet and the test before each
      // Restore.
      if (Sheet* shown = exit.TryGet()) shown->Restore(true);
      if (Sheet* hidden = enter.TryGet()) hidden->Restore(false);
    }
    throw;
  }
  scope.Release();
}

engine::Routine SheetContainer::ShowByResourceKeyRoutine(std::string resourceKey, bool playAnimation) {
  auto it = _sheetNameToId.find(resourceKey);
  if (it == _sheetNameToId.end())
    throw engine::KeyNotFoundError("The given key '" + resourceKey + "' was not present in the dictionary.");
  // The id is copied into the routine's own parameter, so a change to the map during the wait does
  // not affect it. The checks for a busy container or an already active sheet are left to
  // ShowRoutine.
  AsyncProcessHandlePtr shown =
      ScreenRoutines::Start(*this, ShowRoutine(it->second, playAnimation), ScreenRoutines::Errors::HandedOn);
  while (!shown->IsTerminated()) co_await engine::NextFrame{};
  ScreenRoutines::ThrowIfFailed(*shown);
}

// The same two waits as a show, with a null partner because no sheet takes the place of the
// leaving one.
engine::Routine SheetContainer::HideRoutine(bool playAnimation) {
  ThrowIfBusy();
  if (!activeSheetId_) throw engine::InvalidOperationError("Cannot transition because there is no active sheets.");
  TransitionScope scope(*this);
  engine::Ref<Sheet> exit = ActiveSheet();
  bool committed = false;
  try {
    _callbackReceivers.Notify(&Receiver::BeforeHide, exit.Get());
    AsyncProcessHandlePtr step = exit->BeforeExit(nullptr);
    while (!step->IsTerminated()) co_await engine::NextFrame{};
    ScreenRoutines::ThrowIfFailed(*step);
    step = exit->Exit(playAnimation, nullptr);
    while (!step->IsTerminated()) co_await engine::NextFrame{};

    // Clearing the id commits the hide: a later error leaves the container without an active sheet
    // instead of restoring the old one.
    activeSheetId_.reset();
    committed = true;
    scope.ClearFlag();
    exit->AfterExit(nullptr);
    _callbackReceivers.Notify(&Receiver::AfterHide, exit.Get());
  } catch (...) {
    if (!committed)
      if (Sheet* shown = exit.TryGet()) shown->Restore(true);
    throw;
  }
  scope.Release();
}

}  // namespace Orvane::UI
