/*
 * These tests check how a composite runs its members by priority group. Add puts a Listener into a
 * group, a run calls one lifecycle member on each listener, and the shared list of names shows who
 * started and when. Each listener's Initialize stays pending until Release, so a test can stop a
 * run between groups and look at the list. DidEnter writes the name too, but has nothing to wait
 * for.
 */
#include <gtest/gtest.h>

#include <map>

#include "orvane/screens/CompositeLifecycleEvent.h"
#include "orvane/screens/Sheet.h"

namespace Orvane::UI {
namespace {

// Says when each of its members starts, and holds Initialize open until released.
class Listener final : public ISheetLifecycleEvent {
 public:
  // The list is borrowed, so it must outlive any call that writes to it.
  Listener(std::string name, std::vector<std::string>& said) : name_(std::move(name)), said_(said) {}
  engine::Task<void> Initialize() override {
    said_.push_back(name_);
    return gate_.GetTask();
  }
  engine::Task<void> WillEnter() override { return engine::CompletedTask(); }
  engine::Task<void> WillExit() override { return engine::CompletedTask(); }
  engine::Task<void> Cleanup() override { return engine::CompletedTask(); }
  void DidEnter() override { said_.push_back(name_); }
  void DidExit() override {}
  // Completes the task that Initialize handed out; calling this more than once does no harm,
  // because TrySetResult merely reports failure.
  void Release() { gate_.TrySetResult(); }

 private:
  std::string name_;
  std::vector<std::string>& said_;
  engine::TaskCompletionSource<> gate_;
};

class CompositeTest : public ::testing::Test {
 protected:
  // The composite shares ownership, and the returned pointer lets the test release or remove the
  // same listener later.
  std::shared_ptr<Listener> Add(const std::string& name, int priority) {
    auto listener = std::make_shared<Listener>(name, said);
    composite.AddItem(Held<ISheetLifecycleEvent>::Shared(listener), priority);
    return listener;
  }
  engine::Task<void> RunInitialize() {
    return composite.ExecuteLifecycleEventsSequentially([](ISheetLifecycleEvent& l) { return l.Initialize(); });
  }

  CompositeLifecycleEvent<ISheetLifecycleEvent> composite;
  std::vector<std::string> said;
};

// Priorities run upwards: -1, then both members of 0, then 5. With b released first the list stays
// at three names, since the group still waits for a; releasing a lets "5" start.
TEST_F(CompositeTest, AwaitedMembersRunGroupByGroupAndAGroupStartsTogether) {
  auto first = Add("-1", -1);
  auto a = Add("0a", 0);
  auto b = Add("0b", 0);
  auto last = Add("5", 5);
  engine::Task<void> run = RunInitialize();
  EXPECT_EQ(said, std::vector<std::string>{"-1"});
  first->Release();
  EXPECT_EQ(said, (std::vector<std::string>{"-1", "0a", "0b"})) << "both start before either is awaited";
  b->Release();
  EXPECT_EQ(said.size(), 3u);
  a->Release();
  EXPECT_EQ(said.back(), "5");
  EXPECT_FALSE(run.IsCompleted());
  last->Release();
  EXPECT_TRUE(run.IsCompleted());
}

TEST_F(CompositeTest, AFailingGroupEndsTheRunOnceAllOfItAreDone) {
  auto a = Add("a", 0);
  auto b = Add("b", 0);
  Add("later", 1);
  engine::TaskCompletionSource<> failure;
  // Initialize is called for both listeners so that both names are written, but a's own task is
  // swapped for one the test can fail.
  engine::Task<void> run = composite.ExecuteLifecycleEventsSequentially([&](ISheetLifecycleEvent& l) {
    engine::Task<void> own = l.Initialize();
    return &l == a.get() ? failure.GetTask() : own;
  });
  // The failure arrives while b is pending, so the run must hold the error back until the whole
  // group has ended.
  failure.TrySetException(std::make_exception_ptr(engine::InvalidOperationError("a failed")));
  EXPECT_FALSE(run.IsCompleted()) << "b is still running";
  b->Release();
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(run.Result(), engine::InvalidOperationError);
  EXPECT_EQ(said, (std::vector<std::string>{"a", "b"})) << "the later group never starts";
}

// Groups are made as 5, -1, 2. Removing the sole member of -1 frees its place, which 7 then fills,
// so the calls come as 5, 7, 2 and not in numeric order.
TEST_F(CompositeTest, PlainMembersFollowTheOrderInWhichGroupsWereMade) {
  Add("5", 5);
  auto gone = Add("-1", -1);
  Add("2", 2);
  composite.RemoveItem(gone.get());
  Add("7", 7);  // takes the place of the group removed last
  composite.ExecuteLifecycleEventsSequentially([](ISheetLifecycleEvent& l) { l.DidEnter(); });
  EXPECT_EQ(said, (std::vector<std::string>{"5", "7", "2"}));
}

// One listener sits in groups 0 and 3, and each removal takes it out of one of them. After the
// first, 3 is the lowest priority and nothing follows it, while asking what follows the vanished 0
// throws. After the second no group is left: the lookup throws, but the run reports its error
// through its task.
TEST_F(CompositeTest, RemovalTakesTheFirstGroupThatHoldsTheListener) {
  auto twice = std::make_shared<Listener>("x", said);
  composite.AddItem(Held<ISheetLifecycleEvent>::Shared(twice), 0);
  composite.AddItem(Held<ISheetLifecycleEvent>::Shared(twice), 3);
  composite.RemoveItem(twice.get());
  EXPECT_TRUE(composite.GetItems(0).empty());
  EXPECT_EQ(composite.GetItems(3).size(), 1u);
  EXPECT_EQ(composite.FindNextPriority(), 3);
  EXPECT_EQ(composite.FindNextPriority(3), std::nullopt);
  try {
    composite.FindNextPriority(0);
    FAIL();
  } catch (const engine::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "The priority 0 does not exist.");
  }
  composite.RemoveItem(twice.get());
  EXPECT_THROW(composite.FindNextPriority(), engine::IndexOutOfRangeError);
  EXPECT_TRUE(RunInitialize().IsFaulted()) << "a run over no group fails";
}

}  // namespace
}  // namespace Orvane::UI
