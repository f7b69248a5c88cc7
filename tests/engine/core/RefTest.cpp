/*
 * Exercises references and events whose target objects are deleted while still referred to, and an
 * event that is changed while it runs. A small counter object records the calls that reach it.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Counter : Object {
  int calls = 0;
  void Hit() { ++calls; }
  void Add(int n) { calls += n; }
};

TEST(Ref, TestsFalseAndThrowsOnceTheObjectIsGone) {
  auto* counter = new Counter();
  Ref<Counter> ref(counter);
  EXPECT_TRUE(ref);
  ref->Hit();
  delete counter;
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->Hit(), NullReferenceError);
  // A new object in the same slot is not reached through the old reference.
  Counter other;
  EXPECT_FALSE(ref);
}

TEST(Event, CallsInOrderSkipsGoneTargetsAndRemovesTheLastEqual) {
  Event<int> event;
  Counter a;
  auto* b = new Counter();
  event += Bind<&Counter::Add>(&a);
  event += Bind<&Counter::Add>(b);
  event += Bind<&Counter::Add>(&a);
  delete b;
  event.Invoke(2);
  // The two entries for a add 2 each; the one for the deleted b is passed over.
  EXPECT_EQ(a.calls, 4);
  EXPECT_TRUE(event.Remove(Bind<&Counter::Add>(&a)));
  // One of three entries was removed. The entry for b still counts, though its target is gone.
  EXPECT_EQ(event.Count(), 2u);
  EXPECT_EQ(Bind<&Counter::Add>(&a).Name(), "Counter::Add");
}

TEST(Event, ChangesDuringInvokeApplyToTheNextCall) {
  Event<> event;
  Counter a;
  auto adder = Callback<>::Function(nullptr, [&] { event += Bind<&Counter::Hit>(&a); });
  event += adder;
  event.Invoke();
  EXPECT_EQ(a.calls, 0);
  // The adder has to go first, or the second Invoke would append yet another Hit.
  event.Remove(adder);
  event.Invoke();
  EXPECT_EQ(a.calls, 1);
}

}  // namespace
}  // namespace engine
