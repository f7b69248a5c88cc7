/*
 * Checks the order and the robustness of raising a channel: registered listeners are called from
 * newest to oldest, then the subscribed callbacks in the order they were added. Ears stand for
 * listeners and mouths for subscribers, and both write to one journal, so a test compares a single
 * list of calls. Responses that remove, add, raise again or throw in the middle of a raise are
 * played through an ear's onCall.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "orvane/AllocationCounter.h"
#include "orvane/scriptable/Events.h"
#include "orvane/scriptable/Listeners.h"

namespace Orvane::Scriptable {
namespace {

using ::testing::ElementsAre;

// Points to the calls list of the running fixture, whose constructor sets it before any channel is
// raised.
std::vector<std::string>* journal = nullptr;

using IntListener = ChannelListener<ScriptableEvent<int>, int>;

// A listener that records its calls and can act on the channel from inside them.
class Ear : public IntListener {
 public:
  std::string label;
  std::function<void()> onCall;
  void OnEventRaised(ScriptableEvent<int>&, int value, bool) override {
    // Written before onCall runs, so the calls of a nested raise appear after the one that caused
    // them.
    journal->push_back(label + std::to_string(value));
    if (onCall) onCall();
  }
  bool ContainsCallToMethod(std::string_view) const override { return false; }

 protected:
  // Left empty because the tests register ears by hand; enabling or disabling an ear changes
  // nothing.
  void ToggleRegistration(bool) override {}
  ENGINE_CLASS_NOFIELDS(Ear, IntListener)
};

// A code subscriber.
class Mouth : public engine::Component {
 public:
  std::string label = "X";
  void Heard(int value) { journal->push_back(label + std::to_string(value)); }
  ENGINE_CLASS(Mouth, engine::Component, (Heard), (), ())
};

class EventsTest : public testing::ScriptableFixture {
 protected:
  EventsTest() : channel(Load<ScriptableEventInt>(R"({"type":"ScriptableEventInt","name":"sold"})")) {
    journal = &calls;
  }
  Ear& NewEar(const std::string& label) {
    Ear& ear = engine::Node::Create(label).AddComponent<Ear>([&](Ear& e) { e.label = label; });
    channel.RegisterListener(ear);
    return ear;
  }
  Mouth& NewMouth(const std::string& label) {
    Mouth& mouth = engine::Node::Create(label).AddComponent<Mouth>([&](Mouth& m) { m.label = label; });
    channel.AddOnRaised(engine::Bind<&Mouth::Heard>(&mouth));
    return mouth;
  }

  std::vector<std::string> calls;
  ScriptableEventInt& channel;
};

TEST_F(EventsTest, ListenersNewestFirstThenSubscribersInOrder) {
  NewEar("A");
  NewEar("B");
  Ear& c = NewEar("C");
  // A second registration of the same listener has no effect: C is called once.
  channel.RegisterListener(c);
  NewMouth("X");
  NewMouth("Y");
  channel.Raise(1);
  EXPECT_THAT(calls, ElementsAre("C1", "B1", "A1", "X1", "Y1"));

  calls.clear();
  // While the application is not playing, a raise reaches neither listeners nor subscribers.
  world.App().isPlaying = false;
  channel.Raise(2);
  EXPECT_TRUE(calls.empty());
}

// Whatever a response removes, each listener still registered is called once.
TEST_F(EventsTest, ARaiseCallsEachRemainingListenerOnceWhateverAResponseRemoves) {
  struct Case {
    const char* name;
    std::vector<int> removedByD;  // indexes among A..E removed by D's response
    std::vector<std::string> expected;
  };
  // The walk runs from E down to A, and the removal happens at D. Removing B leaves C and A to be
  // called once each, although the positions below D have shifted. Removing all five ends the walk
  // after D.
  for (const Case& c :
       {Case{"itself", {3}, {"E1", "D1", "C1", "B1", "A1"}}, Case{"one earlier", {1}, {"E1", "D1", "C1", "A1"}},
        Case{"two earlier", {0, 1}, {"E1", "D1", "C1"}}, Case{"all", {0, 1, 2, 3, 4}, {"E1", "D1"}}}) {
    SCOPED_TRACE(c.name);
    std::vector<Ear*> ears;
    for (const char* label : {"A", "B", "C", "D", "E"}) ears.push_back(&NewEar(label));
    ears[3]->onCall = [&] {
      for (int i : c.removedByD) channel.UnregisterListener(*ears[static_cast<size_t>(i)]);
    };
    calls.clear();
    channel.Raise(1);
    EXPECT_EQ(calls, c.expected);
    // Clears the channel for the next case; some of these ears have already been removed by D's
    // response.
    for (Ear* ear : ears) channel.UnregisterListener(*ear);
  }
}

TEST_F(EventsTest, WhatAResponseAddsWaitsForTheNextRaiseButACallbackItSubscribesRunsNow) {
  Ear& a = NewEar("A");
  Ear& late = engine::Node::Create("L").AddComponent<Ear>([](Ear& e) { e.label = "L"; });
  Mouth& x = engine::Node::Create("X").AddComponent<Mouth>();
  Mouth& y = engine::Node::Create("Y").AddComponent<Mouth>([](Mouth& m) { m.label = "Y"; });
  a.onCall = [&] {
    channel.RegisterListener(late);
    channel.AddOnRaised(engine::Bind<&Mouth::Heard>(&x));
  };
  channel.AddOnRaised(
      engine::Callback<int>::Function(nullptr, [&](int) { channel.AddOnRaised(engine::Bind<&Mouth::Heard>(&y)); }));
  // A's response adds L too late for the listener walk but X in time for the subscribers, which
  // are called after all listeners. Y is added while the subscribers are already running and so
  // waits for the next raise.
  channel.Raise(1);
  EXPECT_THAT(calls, ElementsAre("A1", "X1"));
}

TEST_F(EventsTest, ANestedRaiseIsWholeAndTheOuterWalkGoesOn) {
  NewEar("A");
  Ear& b = NewEar("B");
  NewEar("C");
  b.onCall = [&] {
    // True only when B answers the outer raise, after C1 and B1. In the nested raise the list is
    // longer, so the recursion stops at one level.
    if (calls.size() == 2) channel.Raise(2);
  };
  channel.Raise(1);
  EXPECT_THAT(calls, ElementsAre("C1", "B1", "C2", "B2", "A2", "A1"));
}

TEST_F(EventsTest, ASubscriberTwiceRunsTwiceAndItsObjectIsListedOnce) {
  Mouth& x = NewMouth("X");
  channel.AddOnRaised(engine::Bind<&Mouth::Heard>(&x));
  NewEar("A");
  NewEar("B");
  EXPECT_EQ(channel.GetAllObjects().size(), 3u);
  // Subscriber objects come after the listeners in the list.
  EXPECT_EQ(channel.GetAllObjects().back(), engine::Ref<engine::Object>(&x));
  channel.Raise(1);
  EXPECT_THAT(calls, ElementsAre("B1", "A1", "X1", "X1"));

  // One removal leaves one occurrence, while the object already leaves the list.
  channel.RemoveOnRaised(engine::Bind<&Mouth::Heard>(&x));
  calls.clear();
  channel.Raise(2);
  EXPECT_THAT(calls, ElementsAre("B2", "A2", "X2"));
  EXPECT_EQ(channel.GetAllObjects().size(), 2u);
}

TEST_F(EventsTest, AFailingListenerEndsTheRaise) {
  NewEar("A");
  bool broken = true;
  NewEar("B").onCall = [&] {
    if (broken) throw std::runtime_error("broken");
  };
  NewMouth("X");
  // The exception leaves Raise at B, so neither A nor the subscriber is called. The second raise
  // runs in full, which shows that nothing stays behind from the broken one.
  EXPECT_THROW(channel.Raise(1), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre("B1"));
  calls.clear();
  broken = false;
  channel.Raise(2);
  EXPECT_THAT(calls, ElementsAre("B2", "A2", "X2"));
}

TEST_F(EventsTest, ResetClearsTheDebugValueAndKeepsRegistrations) {
  auto& handles = Load<ScriptableEventVector2>(R"({"type":"ScriptableEventVector2","name":"v","debugLogEnabled":true,
                                                  "debugValue":{"x":1,"y":2}})");
  EXPECT_EQ(handles.DebugValue(), engine::Vec2(1, 2));
  // Reset also turns the debug log off, although the asset was loaded with it on.
  handles.Reset();
  EXPECT_EQ(handles.DebugValue(), engine::Vec2(0));
  EXPECT_FALSE(handles.DebugLogEnabled());
  EXPECT_EQ(*handles.GetGenericType(), typeid(engine::Vec2));
  auto& none = Load<ScriptableEventNoParam>(R"({"type":"ScriptableEventNoParam","name":"n"})");
  EXPECT_EQ(*none.GetGenericType(), typeid(void));
}

TEST_F(EventsTest, ARaiseToListenersWithoutDelayAllocatesNothing) {
  auto& listener = engine::Node::Create("listener").AddComponent<EventListenerInt>([&](EventListenerInt& l) {
    l.eventResponses.emplace_back().scriptableEvent = &channel;
  });
  Mouth& mouth = NewMouth("X");
  listener.eventResponses[0].response.AddPersistent(mouth, "Heard");
  NewEar("A");
  // Room is reserved beforehand so that the journal's own growth is not counted; the counting
  // scope opens only after all the setup.
  calls.reserve(16);
  testing::AllocationScope allocations;
  channel.Raise(7);
  EXPECT_EQ(allocations.Count(), 0);
  // The ear is newest and comes first, then the authored response calls X, and last X's own
  // subscription calls it again.
  EXPECT_THAT(calls, ElementsAre("A7", "X7", "X7"));
}

}  // namespace
}  // namespace Orvane::Scriptable
