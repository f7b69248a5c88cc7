#pragma once
// Work handed to the main thread from any thread, run in order once per frame.
// Producers queue under a lock; the drain reads a flag first, so a frame with
// nothing queued takes no lock, and runs the work outside the lock.

#include <atomic>
#include <functional>
#include <iterator>
#include <mutex>
#include <vector>

namespace Orvane {

// The lock is a parameter so that a test can count what the drain takes.
template <class Mutex = std::mutex>
class BasicMainThreadQueue {
 public:
  // Any thread. Work queued while a drain runs waits for the next drain.
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
    empty_.store(false, std::memory_order_release);
  }

  // Main thread: runs what was queued before the call, in queue order. When one
  // throws, the error goes on to the caller and the rest of its batch runs first
  // at the next drain.
  void Drain() {
    DropRun();
    if (!empty_.load(std::memory_order_acquire)) TakeQueued();
    while (next_ < batch_.size()) {
      std::function<void()> work = std::move(batch_[next_++]);
      work();
    }
  }

 private:
  void DropRun() {
    batch_.erase(batch_.begin(), batch_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
  }
  void TakeQueued() {
    std::lock_guard lock(mutex_);
    batch_.insert(batch_.end(), std::make_move_iterator(queued_.begin()), std::make_move_iterator(queued_.end()));
    queued_.clear();
    empty_.store(true, std::memory_order_relaxed);
  }

  Mutex mutex_;
  std::vector<std::function<void()>> queued_;
  std::atomic<bool> empty_{true};
  // Main thread only: the batch being run (kept between frames, so it reuses its
  // storage) and the index of its next item.
  std::vector<std::function<void()>> batch_;
  size_t next_ = 0;
};

using MainThreadQueue = BasicMainThreadQueue<>;

}  // namespace Orvane
