#pragma once
// The handle of a routine started on the framework's root: its id, how it ended
// (the last value it yielded, or the error that ended it), a task of that end,
// and a wait for other routines.

#include <any>
#include <exception>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Orvane {

// The two ways to end a handle; only the root's routine wrapper ends one.
class IAsyncProcessHandleSetter {
 public:
  virtual void Complete(std::any result) = 0;
  virtual void Error(std::exception_ptr error) = 0;

 protected:
  ~IAsyncProcessHandleSetter() = default;
};

class AsyncProcessHandle final : public IAsyncProcessHandleSetter,
                                 public std::enable_shared_from_this<AsyncProcessHandle> {
 public:
  explicit AsyncProcessHandle(int id) : id_(id) {}

  int Id() const { return id_; }
  // The last value the routine yielded; empty when it yielded none or has not completed.
  const std::any& Result() const { return result_; }
  bool IsTerminated() const { return isTerminated_; }
  std::exception_ptr Exception() const { return exception_; }
  bool HasError() const { return exception_ != nullptr; }
  // Completes with Result or fails with Exception; never ends for a stopped routine.
  engine::Task<std::any> Task() const { return tcs_.GetTask(); }
  bool KeepWaiting() const { return !isTerminated_; }
  // A routine that waits on this resumes in the first frame after it ended.
  engine::WaitUntil Wait() const;

  // Raised once, after the handle has its end.
  engine::Event<> OnTerminate;

  void Complete(std::any result) override;
  void Error(std::exception_ptr error) override;

 private:
  engine::TaskCompletionSource<std::any> tcs_;
  int id_;
  std::any result_;
  bool isTerminated_ = false;
  std::exception_ptr exception_;
};

using AsyncProcessHandlePtr = std::shared_ptr<AsyncProcessHandle>;

}  // namespace Orvane
