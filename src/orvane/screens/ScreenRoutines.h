#pragma once
// How every routine of the screens runs: on the framework's root, so it goes on
// while its screen is inactive, and tied to the object it works on, so it ends
// quietly once that object is gone. Awaited lifecycle tasks are bridged into it.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "orvane/core/AsyncProcessHandle.h"

namespace Orvane::UI::ScreenRoutines {

// Whether a routine's error is logged, or only handed on through its handle to
// the routine that waits for it and raises it again (so one failure is logged once).
enum class Errors { Logged, HandedOn };

// Starts `routine` for `owner`; its first step runs inside the call. When the
// owner is gone at a later step the routine is dropped and its handle completes
// with no result. An error ends the handle with it.
AsyncProcessHandlePtr Start(const engine::Object& owner, engine::Routine routine, Errors errors = Errors::Logged);

// A routine that ends when the task does, failing with the task's error.
engine::Routine Bridge(engine::Task<void> task);
// The same over tasks waited for one after the other.
engine::Routine Bridge(std::vector<engine::Task<void>> tasks);

// Lets the task run on with nobody waiting; a failure is logged.
void Forget(const engine::Task<void>& task);

// Raises the error that ended the handle, if one did.
void ThrowIfFailed(const AsyncProcessHandle& handle);

// Whether a handle that is set, or every handle of a list, has ended.
inline bool Ended(const AsyncProcessHandlePtr& handle) { return !handle || handle->IsTerminated(); }
inline bool Ended(const std::vector<AsyncProcessHandlePtr>& handles) {
  for (const auto& handle : handles)
    if (!Ended(handle)) return false;
  return true;
}
// For a routine that waits on steps run side by side.
template <class... Handles>
bool AllTerminated(const Handles&... handles) {
  return (Ended(handles) && ...);
}
// Raises the first error among the handles that are set, in their order.
template <class... Handles>
void ThrowIfAnyFailed(const Handles&... handles) {
  ((handles ? ThrowIfFailed(*handles) : void()), ...);
}

}  // namespace Orvane::UI::ScreenRoutines
