#pragma once
// Tasks: results that arrive later, awaited by task coroutines. Everything
// continues on the main thread; other threads hand their results over with
// World::Post before completing a task.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

namespace detail {
// What every task state shares: whether it is done, its fault and who waits for it.
struct TaskStateBase {
  bool done = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  void Finish() {
    done = true;
    auto list = std::move(continuations);
    for (auto& c : list) c();
  }
};
template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};
}  // namespace detail

template <class T = void>
class Task;

// Shared parts of the promise of a task coroutine.
template <class T>
struct TaskPromiseBase {
  std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    state->error = std::current_exception();
    state->Finish();
  }
  Task<T> get_return_object();
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  template <class V>
  void return_value(V&& v) {
    this->state->value.emplace(std::forward<V>(v));
    this->state->Finish();
  }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() { state->Finish(); }
};

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise<T>;
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return IsCompleted() && state_->error; }
  bool IsCanceled() const;
  std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }
  // Runs `then` when the task is done (at once when it is done already).
  void ContinueWith(std::function<void()> then) const {
    if (state_->done)
      then();
    else
      state_->continuations.push_back(std::move(then));
  }
  // Runs `then` with the finished task. A continuation that needs its task takes it here rather
  // than by a capture: the task keeps its continuations, so one that held its own task would
  // keep both alive for ever if the task never ends.
  template <std::invocable<const Task&> Then>
  void ContinueWith(Then then) const {
    std::weak_ptr<detail::TaskState<T>> weak = state_;
    ContinueWith(std::function<void()>([weak, then = std::move(then)]() mutable {
      // The state is alive while it runs its continuations.
      if (std::shared_ptr<detail::TaskState<T>> state = weak.lock()) then(Task(std::move(state)));
    }));
  }
  // The result; rethrows the task's exception.
  decltype(auto) Result() const {
    if (!state_ || !state_->done) throw InvalidOperationError("the task has not finished");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) {
      std::optional<T>& value = state_->value;
      if (!value) throw InvalidOperationError("the task finished without a result");
      return (*value);
    }
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> h) const {
    state_->continuations.push_back([h] { h.resume(); });
  }
  decltype(auto) await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() {
  return Task<T>(state);
}

template <class T>
bool Task<T>::IsCanceled() const {
  if (!IsFaulted()) return false;
  try {
    std::rethrow_exception(state_->error);
  } catch (const TaskCanceledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A task completed by hand.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }
  template <class V = T>
  bool TrySetResult(V&& v)
    requires(!std::is_void_v<T>)
  {
    if (state_->done) return false;
    state_->value.emplace(std::forward<V>(v));
    state_->Finish();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (state_->done) return false;
    state_->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr e) {
    if (state_->done) return false;
    state_->error = std::move(e);
    state_->Finish();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceledError())); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

// Cancellation: a source hands out tokens; callbacks run once when it cancels.
class CancellationTokenSource;
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Runs at once when canceled already.
  void Register(std::function<void()> callback) const;
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCanceledError();
  }

 private:
  friend class CancellationTokenSource;
  struct State {
    bool canceled = false;
    std::vector<std::function<void()>> callbacks;
  };
  explicit CancellationToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

class CancellationTokenSource {
 public:
  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel();
  bool IsCancellationRequested() const { return state_->canceled; }

 private:
  std::shared_ptr<CancellationToken::State> state_ = std::make_shared<CancellationToken::State>();
};

// A task done after `seconds` of game time (real time when `realTime`); canceled by the token.
Task<void> Delay(float seconds, bool realTime = false, CancellationToken token = {});
// Done when every task is done; faulted with the first fault.
Task<void> WhenAll(const std::vector<Task<void>>& tasks);
// A task that is done already.
Task<void> CompletedTask();

}  // namespace engine
