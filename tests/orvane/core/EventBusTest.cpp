#include <gtest/gtest.h>

#include <stdexcept>

#include "orvane/core/EventBus.h"
#include "orvane/core/EventBusUtility.h"

namespace Orvane {
namespace {

// Each test raises its own event type: the buses are process-wide.
template <int N>
struct Ping : IEvent {
  int value = 0;
};

template <class T>
struct Journal {
  std::vector<std::string> lines;
  engine::Callback<const T&> Hears(std::string name) {
    return engine::Callback<const T&>::Function(nullptr, [this, name](const T&) { lines.push_back(name); });
  }
};

TEST(EventBusTest, RemovalMovesTheLastBindingIntoTheFreedSlot) {
  using E = Ping<1>;
  EXPECT_EQ(EventBus<E>::GetDebugInfoString(), "Bindings: 0 BufferSize: 64\nCallbacks: 0");
  EventBus<E>::Raise();
  Journal<E> j;
  EventBinding<E> a(j.Hears("a")), b(j.Hears("b")), c(j.Hears("c"));
  a.SetListen(false);
  EXPECT_EQ(c.InternalIndex(), 0);
  EventBus<E>::Raise();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c", "b"}));

  a.SetListen(true);
  b.SetListen(true);
  b.SetListen(false);
  b.SetListen(true);
  j.lines.clear();
  EventBus<E>::Raise();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c", "a", "b"})) << "listening again joins at the end";
}

TEST(EventBusTest, ABindingThatLeavesDuringItsCallSkipsTheOneMovedIntoItsSlot) {
  using E = Ping<2>;
  Journal<E> j;
  std::unique_ptr<EventBinding<E>> leaver;
  EventBinding<E> first(j.Hears("first"));
  leaver = std::make_unique<EventBinding<E>>(engine::Callback<const E&>::Function(nullptr, [&](const E&) {
    j.lines.push_back("leaver");
    leaver->SetListen(false);
  }));
  EventBinding<E> middle(j.Hears("middle"));
  EventBinding<E> last(j.Hears("last"));
  EventBus<E>::Raise();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"first", "leaver", "middle"}));
}

TEST(EventBusTest, OneShotCallbacksRunAfterTheBindingsIncludingThoseAddedDuringTheRaise) {
  using E = Ping<3>;
  std::vector<std::string> lines;
  int noArgCalls = 0;
  EventBinding<E> binding(engine::Callback<>::Function(nullptr, [&] {
    ++noArgCalls;
    EventBus<E>::AddCallback([&] { lines.push_back("from binding"); });
  }));
  EventBus<E>::AddCallback([&](const E& e) {
    lines.push_back("value " + std::to_string(e.value));
    EventBus<E>::AddCallback([&] { lines.push_back("from callback"); });
  });
  EventBus<E>::AddCallback(std::function<void()>());
  E event;
  event.value = 7;
  EventBus<E>::Raise(event);
  EXPECT_EQ(lines, (std::vector<std::string>{"value 7", "from binding", "from callback"}));
  EventBus<E>::Raise();
  EXPECT_EQ(lines.size(), 4u) << "only the binding's new one-shot ran again";
  EXPECT_EQ(noArgCalls, 2);
}

TEST(EventBusTest, AThrowingBindingEndsTheRaiseAndTheCallbacksWait) {
  using E = Ping<4>;
  bool thrown = false;
  int callbacks = 0;
  EventBinding<E> thrower(engine::Callback<>::Function(nullptr, [&] {
    if (!std::exchange(thrown, true)) throw std::runtime_error("broken binding");
  }));
  EventBus<E>::AddCallback([&] { ++callbacks; });
  EXPECT_THROW(EventBus<E>::Raise(), std::runtime_error);
  EXPECT_EQ(callbacks, 0);
  EventBus<E>::Raise();
  EXPECT_EQ(callbacks, 1);
}

TEST(EventBusTest, TheArrayDoublesAtThe65thBinding) {
  using E = Ping<5>;
  std::vector<std::unique_ptr<EventBinding<E>>> bindings;
  for (int i = 0; i < 65; ++i) bindings.push_back(std::make_unique<EventBinding<E>>(engine::Callback<>()));
  EXPECT_EQ(EventBus<E>::GetDebugInfoString(), "Bindings: 65 BufferSize: 128\nCallbacks: 0");
  bindings.clear();
  EXPECT_EQ(EventBus<E>::GetDebugInfoString(), "Bindings: 0 BufferSize: 128\nCallbacks: 0");
}

TEST(EventBusTest, AnAwaiterTakesTheFirstEventAfterItWasHandedOutAndIsReused) {
  using E = Ping<6>;
  auto& first = EventBus<E>::GetAwaiter();
  engine::Task<E> task = first.Async();
  engine::Task<E> inner;
  EventBinding<E> during(engine::Callback<>::Function(nullptr, [&] {
    if (!inner.IsValid()) inner = EventBus<E>::GetAwaiter().Async();
  }));
  E one;
  one.value = 1;
  EventBus<E>::Raise(one);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().value, 1);
  EXPECT_FALSE(inner.IsCompleted()) << "handed out during the raise: waits for the next";
  E two;
  two.value = 2;
  EventBus<E>::Raise(two);
  EXPECT_EQ(inner.Result().value, 2);
  EXPECT_EQ(task.Result().value, 1) << "completed once";

  auto& reused = EventBus<E>::GetAwaiter();
  EXPECT_FALSE(reused.Async().IsCompleted());
  EventBus<E>::Raise(one);
  EXPECT_EQ(reused.Async().Result().value, 1);
}

TEST(EventBusTest, ClearingAllBusesDropsBindingsThatStillWantToListen) {
  using E = Ping<7>;
  using F = Ping<8>;
  EventBusUtility::Init(EventBusUtility::Types<E, F>());
  EXPECT_EQ(EventBusUtility::EventTypes(), (std::vector<std::type_index>{typeid(E), typeid(F)}));
  EXPECT_EQ(EventBusUtility::StaticEventBusesTypes()[1], std::type_index(typeid(EventBus<F>)));
  Journal<E> j;
  EventBinding<E> binding(j.Hears("e"));
  EventBus<E>::AddCallback([&] { j.lines.push_back("once"); });
  EventBusUtility::ClearAllBuses();
  EventBus<E>::Raise();
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FALSE(binding.Registered());
  EXPECT_TRUE(binding.Listen());
  binding.SetListen(false);
  binding.SetListen(true);
  EventBus<E>::Raise();
  EXPECT_EQ(j.lines, std::vector<std::string>{"e"});
  EventBusUtility::Init({});
}

}  // namespace
}  // namespace Orvane
