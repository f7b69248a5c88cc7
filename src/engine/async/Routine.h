#pragma once
// Routines: C++20 coroutines owned by a component. The first step runs inside
// StartRoutine; later steps when their wait is over. A routine ends with its
// owner's node (deactivated or destroyed). Arguments go by value; a capturing
// lambda is never a coroutine.

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class Component;

// ---- Waits ------------------------------------------------------------------
struct NextFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitPhysicsStep {};
struct WaitEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// A started routine, by slot and generation; tests false once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop() const;
  friend bool operator==(RoutineHandle, RoutineHandle) = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

using Wait = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, WaitPhysicsStep, WaitEndOfFrame, WaitUntil,
                          WaitWhile, RoutineHandle>;

// How a routine ended: normally, by a throw (logged too), or stopped.
struct RoutineEnd {
  std::exception_ptr exception;
  std::any lastYield;  // the last value it yielded that was no wait
  bool stopped = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait = NextFrame{};
    long waitFrame = 0;
    double waitUntil = 0;
    std::any lastYield;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    template <class W>
      requires std::is_constructible_v<Wait, W>
    std::suspend_always await_transform(W w) {
      Set(Wait(std::move(w)));
      return {};
    }
    template <class W>
      requires std::is_constructible_v<Wait, W>
    std::suspend_always yield_value(W w) {
      Set(Wait(std::move(w)));
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
      Set(NextFrame{});
      return {};
    }
    // Any other value: remembered as the last yield, and one frame passes.
    template <class V>
      requires(!std::is_constructible_v<Wait, V>)
    std::suspend_always yield_value(V value) {
      lastYield = std::move(value);
      Set(NextFrame{});
      return {};
    }
    void Set(Wait w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Starts a routine owned by `owner` (null: owned by nobody, it runs to its end).
RoutineHandle StartRoutine(Component* owner, Routine routine, std::function<void(const RoutineEnd&)> onEnd = {});
inline RoutineHandle StartRoutine(Component& owner, Routine routine,
                                  std::function<void(const RoutineEnd&)> onEnd = {}) {
  return StartRoutine(&owner, std::move(routine), std::move(onEnd));
}
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(const Component& owner);

class World;
namespace routines {
// Adds the scheduler to the world and its systems to the frame loop.
void Install(World& world);
int RunningCount();
}  // namespace routines

}  // namespace engine
