#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "orvane/core/MainThreadQueue.h"

namespace Orvane {
namespace {

std::atomic<int> locksTaken{0};

// Counts how often the queue takes its lock.
struct CountingMutex {
  std::mutex inner;
  void lock() {
    inner.lock();
    ++locksTaken;
  }
  void unlock() { inner.unlock(); }
};

TEST(MainThreadQueueTest, SeveralProducersKeepTheirOrderAndEveryItemRunsOnce) {
  constexpr int kProducers = 4;
  constexpr int kItems = 2000;
  MainThreadQueue queue;
  std::vector<int> next(kProducers, 0);  // main thread only: the drain runs there
  int outOfOrder = 0;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&, p] {
      for (int i = 0; i < kItems; ++i)
        queue.Post([&, p, i] {
          if (next[p] != i) ++outOfOrder;
          next[p] = i + 1;
        });
    });
  auto done = [&] {
    for (int n : next)
      if (n != kItems) return false;
    return true;
  };
  while (!done()) queue.Drain();
  for (auto& t : producers) t.join();
  queue.Drain();
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(next, std::vector<int>(kProducers, kItems));
}

TEST(MainThreadQueueTest, AFrameWithNothingQueuedTakesNoLock) {
  BasicMainThreadQueue<CountingMutex> queue;
  locksTaken = 0;
  queue.Drain();
  EXPECT_EQ(locksTaken, 0);
  queue.Post([] {});
  queue.Drain();
  queue.Drain();
  EXPECT_EQ(locksTaken, 2) << "one for the post, one for the drain that found it";
}

TEST(MainThreadQueueTest, WorkQueuedDuringADrainWaitsForTheNext) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] {
    ran.push_back("a");
    queue.Post([&] { ran.push_back("b"); });
  });
  queue.Drain();
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST(MainThreadQueueTest, AThrowingItemLeavesTheRestOfItsBatchForTheNextDrainAheadOfNewWork) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] { ran.push_back("a"); });
  queue.Post([] { throw std::runtime_error("broken"); });
  queue.Post([&] { ran.push_back("c"); });
  EXPECT_THROW(queue.Drain(), std::runtime_error);
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  queue.Post([&] { ran.push_back("d"); });
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "d"})) << "the thrower itself does not run again";
}

}  // namespace
}  // namespace Orvane
