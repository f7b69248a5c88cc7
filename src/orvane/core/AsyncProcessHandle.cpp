/*
 * Stores the outcome and the terminated flag first, so OnTerminate listeners can read them, and
 * settles the task last.
 */
#include "orvane/core/AsyncProcessHandle.h"

namespace Orvane {

engine::WaitUntil AsyncProcessHandle::Wait() const {
  // The captured shared pointer keeps the handle alive while a routine waits.
  return {[self = shared_from_this()] { return self->IsTerminated(); }};
}

void AsyncProcessHandle::Complete(std::any result) {
  result_ = std::move(result);
  isTerminated_ = true;
  OnTerminate.Invoke();
  tcs_.TrySetResult(result_);
}

void AsyncProcessHandle::Error(std::exception_ptr error) {
  exception_ = std::move(error);
  isTerminated_ = true;
  OnTerminate.Invoke();
  tcs_.TrySetException(exception_);
}

}  // namespace Orvane
