#pragma once
// An event whose callbacks any thread may add or remove; it is raised on the main thread.

#include <mutex>
#include <utility>

#include "engine/core/Event.h"

namespace Orvane {

template <class... Args>
class ConcurrentEvent {
 public:
  using CallbackType = engine::Callback<Args...>;

  void Add(CallbackType callback) {
    std::lock_guard lock(mutex_);
    event_.Add(std::move(callback));
  }
  // Removes the last equal callback; returns whether one was found.
  bool Remove(const CallbackType& callback) {
    std::lock_guard lock(mutex_);
    return event_.Remove(callback);
  }
  ConcurrentEvent& operator+=(CallbackType callback) {
    Add(std::move(callback));
    return *this;
  }
  ConcurrentEvent& operator-=(const CallbackType& callback) {
    Remove(callback);
    return *this;
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return event_.Count();
  }

  // Calls the callbacks subscribed when the call began, outside the lock, so a
  // callback may subscribe or unsubscribe.
  void Invoke(Args... args) const {
    engine::Event<Args...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = event_;
    }
    snapshot.Invoke(args...);
  }

 private:
  mutable std::mutex mutex_;
  engine::Event<Args...> event_;
};

}  // namespace Orvane
