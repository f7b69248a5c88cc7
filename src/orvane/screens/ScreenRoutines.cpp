#include "orvane/screens/ScreenRoutines.h"

#include <utility>

#include "engine/core/Log.h"
#include "orvane/core/App.h"

namespace Orvane::UI::ScreenRoutines {
namespace {

// Owns the frame of the routine that the guard steps.
class Frame {
 public:
  explicit Frame(engine::Routine routine) : handle_(routine.Release()) {}
  Frame(Frame&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  Frame& operator=(Frame&&) = delete;
  ~Frame() {
    if (handle_) handle_.destroy();
  }
  engine::Routine::promise_type& Step() const {
    handle_.resume();
    return handle_.promise();
  }
  bool Done() const { return handle_.done(); }

 private:
  engine::Routine::Handle handle_;
};

// Steps the routine while its owner lives, passing its waits and the values it
// yields on as its own; dropping the frame ends the routine's own scopes. It
// first gives the root back its switch, which the start may have turned off for
// this routine alone, so that routines started from its steps log their errors.
engine::Routine WhileAlive(engine::ObjectId owner, Frame routine, bool throwException) {
  App::Global().SetThrowException(throwException);
  for (;;) {
    engine::Routine::promise_type& promise = routine.Step();
    if (promise.exception) std::rethrow_exception(promise.exception);
    if (routine.Done()) co_return;
    if (promise.lastYield.has_value())
      co_yield std::exchange(promise.lastYield, {});
    else
      co_yield promise.wait;
    if (!engine::objects::Find(owner)) co_return;
  }
}

}  // namespace

AsyncProcessHandlePtr Start(const engine::Object& owner, engine::Routine routine, Errors errors) {
  GlobalComponent& root = App::Global();
  bool logged = root.ThrowException();
  // The root takes the switch when a routine starts.
  if (errors == Errors::HandedOn) root.SetThrowException(false);
  AsyncProcessHandlePtr handle = root.StartCoroutineInternal(WhileAlive(owner.Id(), Frame(std::move(routine)), logged));
  root.SetThrowException(logged);
  return handle;
}

engine::Routine Bridge(engine::Task<void> task) {
  while (!task.IsCompleted()) co_await engine::NextFrame{};
  task.Result();
}

engine::Routine Bridge(std::vector<engine::Task<void>> tasks) {
  for (engine::Task<void>& task : tasks) {
    while (!task.IsCompleted()) co_await engine::NextFrame{};
    task.Result();
  }
}

void Forget(const engine::Task<void>& task) {
  task.ContinueWith([](const engine::Task<void>& done) {
    try {
      done.Result();
    } catch (const std::exception& e) {
      engine::log::Errorf("{} in a screen's clean-up: {}", typeid(e).name(), e.what());
    }
  });
}

void ThrowIfFailed(const AsyncProcessHandle& handle) {
  if (handle.HasError()) std::rethrow_exception(handle.Exception());
}

}  // namespace Orvane::UI::ScreenRoutines
