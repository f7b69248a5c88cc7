/*
 * Checks the listener components that answer a channel with authored responses, at once or after a
 * delay. Listen builds a listener whose response rings a shared till, and the till's record shows
 * which raises were answered and when. The binding decides when a listener stops hearing the
 * channel. The state of its node decides how a delay is timed: on game time while active, on real
 * time while inactive.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "engine/async/Routine.h"
#include "orvane/scriptable/Listeners.h"

namespace Orvane::Scriptable {
namespace {

using ::testing::ElementsAre;
using Binding = EventListenerBase::Binding;

// The target of the authored responses.
class Till : public engine::Component {
 public:
  std::vector<std::string> heard;
  void Ring(int v) { heard.push_back("ring" + std::to_string(v)); }
  void Open() { heard.push_back("open"); }
  ENGINE_CLASS(Till, engine::Component, (Ring, Open), (), ())
};

class ListenersTest : public testing::ScriptableFixture {
 protected:
  ScriptableEventInt& Channel(const std::string& name) {
    return Load<ScriptableEventInt>(R"({"type":"ScriptableEventInt","name":")" + name + R"("})");
  }
  // A listener answering `channel` by ringing the till, after `delay`.
  EventListenerInt& Listen(ScriptableEventInt& channel, float delay = 0, Binding binding = Binding::UNTIL_DESTROY,
                           bool hide = false) {
    // The listener registers with the channels of its entries when it wakes, so binding, hiding
    // and entries are all set in this callback and not afterwards.
    return engine::Node::Create("listener").AddComponent<EventListenerInt>([&](EventListenerInt& l) {
      l.binding = binding;
      l.disableAfterSubscribing = hide;
      auto& entry = l.eventResponses.emplace_back();
      entry.delay = delay;
      entry.scriptableEvent = &channel;
      entry.response.AddPersistent(till, "Ring");
    });
  }

  // One till for all listeners of a test, so its record also shows the order between them.
  Till& till = engine::Node::Create("till").AddComponent<Till>();
};

TEST_F(ListenersTest, UntilDestroyAnswersWhileHiddenOrDisabledButNotOnceDestroyed) {
  auto& sold = Channel("sold");
  EventListenerInt& listener = Listen(sold);
  listener.GetNode().SetActive(false);
  sold.Raise(1);
  listener.GetNode().SetActive(true);
  listener.SetEnabled(false);
  sold.Raise(2);
  // Destroying the node ends the registration, so the third raise finds no listener.
  world.DestroyImmediate(listener.GetNode());
  sold.Raise(3);
  EXPECT_THAT(till.heard, ElementsAre("ring1", "ring2"));
}

TEST_F(ListenersTest, UntilDisableAnswersOnlyWhileEnabled) {
  auto& sold = Channel("sold");
  EventListenerInt& listener = Listen(sold, 0, Binding::UNTIL_DISABLE);
  listener.SetEnabled(false);
  sold.Raise(1);
  // The raise missed while disabled is not made up for; only later raises are heard.
  listener.SetEnabled(true);
  sold.Raise(2);
  EXPECT_THAT(till.heard, ElementsAre("ring2"));
}

TEST_F(ListenersTest, AHiddenListenerStaysRegisteredAndCanAnswerAtOnce) {
  auto& sold = Channel("sold");
  EventListenerInt& listener = Listen(sold, 0, Binding::UNTIL_DESTROY, true);
  // The node has switched itself off after subscribing. With no delay there is nothing to wait
  // for, so the answer still comes inside the raise.
  EXPECT_FALSE(listener.GetNode().ActiveSelf());
  sold.Raise(4);
  EXPECT_THAT(till.heard, ElementsAre("ring4"));
}

TEST_F(ListenersTest, OnlyTheFirstEntryOfAChannelRunsAndEachChannelItsOwn) {
  auto& sold = Channel("sold");
  auto& open = Channel("open");
  EventListenerInt& listener = Listen(sold);
  // Built by hand: a second entry for "sold" and one for "open", added before the listener wakes.
  engine::Node& node = engine::Node::Create("two");
  // Kept inactive while the entries are put together; activating the node below wakes the
  // component with all three in place.
  node.SetActive(false);
  auto& two = node.AddComponent<EventListenerInt>([&](EventListenerInt& l) {
    l.eventResponses = listener.eventResponses;
    l.eventResponses.emplace_back().scriptableEvent = &sold;
    l.eventResponses.back().response.AddPersistent(till, "Open");
    l.eventResponses.emplace_back().scriptableEvent = &open;
    l.eventResponses.back().response.AddPersistent(till, "Open");
  });
  node.SetActive(true);
  sold.Raise(1);
  // One ring comes from the first listener and one from the copied entry of the second. The
  // second's other entry for "sold" would have added "open".
  EXPECT_THAT(till.heard, ElementsAre("ring1", "ring1"));
  // Two entries for one channel still register the listener once, so the channel lists two objects
  // and not three.
  EXPECT_EQ(sold.GetAllObjects().size(), 2u);
  till.heard.clear();
  open.Raise(2);
  EXPECT_THAT(till.heard, ElementsAre("open"));
  (void)two;
}

TEST_F(ListenersTest, AnEntryWithoutAChannelIsSkippedWithAWarning) {
  testing::LogLines log;
  auto& listener = engine::Node::Create("bare").AddComponent<EventListenerInt>(
      [](EventListenerInt& l) { l.eventResponses.emplace_back(); });
  EXPECT_THAT(log.lines, ElementsAre("Response 0 of \"bare\" names no channel and is skipped"));
  // Taking the registrations back skips the empty entry too, but without a second warning.
  world.DestroyImmediate(listener.GetNode());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ListenersTest, AnImmediateResponseRunsBeforeTheSubscribers) {
  auto& sold = Channel("sold");
  Listen(sold);
  sold.AddOnRaised(engine::Callback<int>::Function(nullptr, [&](int) { till.heard.push_back("subscriber"); }));
  // Listeners are called before subscribers, and a response without delay runs within that call.
  sold.Raise(1);
  EXPECT_THAT(till.heard, ElementsAre("ring1", "subscriber"));
}

TEST_F(ListenersTest, ADelayOnAnActiveObjectRunsOnGameTime) {
  auto& sold = Channel("sold");
  Listen(sold, 0.5f);
  world.GetTime().timeScale = 0;
  sold.Raise(1);
  // Ten frames would be more than enough for half a second of real time, so the silence shows that
  // the delay counts game time.
  Frames(10);
  EXPECT_TRUE(till.heard.empty());
  world.GetTime().timeScale = 1;
  sold.Raise(2);
  sold.Raise(3);
  // Four default frames fall short of the half second; the two that follow carry it past.
  Frames(4);
  EXPECT_TRUE(till.heard.empty());
  Frames(2);
  // The first raise waited while the game stood still, so all three answer together.
  EXPECT_THAT(till.heard, ElementsAre("ring1", "ring2", "ring3"));
}

TEST_F(ListenersTest, ADelayOnAnInactiveObjectRunsOnRealTime) {
  auto& sold = Channel("sold");
  Listen(sold, 0.5f, Binding::UNTIL_DESTROY, true);
  // Game time stands still for the whole test, so the answer after six frames can come from real
  // time only.
  world.GetTime().timeScale = 0;
  sold.Raise(1);
  Frames(4);
  EXPECT_TRUE(till.heard.empty());
  Frames(2);
  EXPECT_THAT(till.heard, ElementsAre("ring1"));
}

TEST_F(ListenersTest, ADelayBelowAMillisecondRunsInsideTheRaiseOnlyOnAnInactiveObject) {
  auto& sold = Channel("sold");
  // 0.0004 seconds is 0.4 milliseconds. On a hidden listener so short a delay counts as none, and
  // the response runs before Raise returns.
  Listen(sold, 0.0004f, Binding::UNTIL_DESTROY, true);
  sold.Raise(1);
  EXPECT_THAT(till.heard, ElementsAre("ring1"));

  auto& open = Channel("open");
  Listen(open, 0.0004f);
  open.Raise(2);
  // On an active listener even this delay waits for a frame, so the record still holds just the
  // first ring.
  EXPECT_EQ(till.heard.size(), 1u);
  Frames(1);
  EXPECT_THAT(till.heard, ElementsAre("ring1", "ring2"));
}

TEST_F(ListenersTest, APendingResponseNeverReachesADestroyedOrDeactivatedListener) {
  auto& sold = Channel("sold");
  EventListenerInt& timer = Listen(sold, 0.5f, Binding::UNTIL_DESTROY, true);
  EventListenerInt& routine = Listen(sold, 0.5f);
  // Starts both kinds of waiting: the hidden listener's on real time and the active one's on game
  // time. Destroying the first and deactivating the second must each cancel the pending answer.
  sold.Raise(1);
  world.DestroyImmediate(timer.GetNode());
  routine.GetNode().SetActive(false);
  Frames(10);
  EXPECT_TRUE(till.heard.empty());
}

TEST_F(ListenersTest, DisablingOnlyTheComponentLetsAWaitingRoutineAnswerAndLog) {
  auto& sold = Load<ScriptableEventInt>(R"({"type":"ScriptableEventInt","name":"sold","debugLogEnabled":true})");
  EventListenerInt& listener = Listen(sold, 0.5f, Binding::UNTIL_DISABLE);
  listener.eventResponses[0].response.AddPersistent(till, "Open");
  sold.Raise(1);
  // Disabling the component ends the registration but does not stop the wait already running on
  // the active node.
  listener.SetEnabled(false);
  // Opened after the raise, so the captured lines must have been written when the responses ran,
  // one for each call.
  testing::LogLines log;
  Frames(6);
  EXPECT_THAT(till.heard, ElementsAre("ring1", "open"));
  EXPECT_THAT(log.lines, ElementsAre("<color=#f75369>[Event] </color>sold => till.Ring()",
                                     "<color=#f75369>[Event] </color>sold => till.Open()"));
}

TEST_F(ListenersTest, ContainsCallToMethodWritesALinePerEntry) {
  auto& sold = Channel("sold");
  EventListenerInt& listener = Listen(sold);
  // The entry now calls Ring twice, yet the search writes a single line for it. The match is case
  // sensitive, and a failed search writes nothing.
  listener.eventResponses[0].response.AddPersistent(till, "Ring");
  testing::LogLines log;
  EXPECT_TRUE(listener.ContainsCallToMethod("Ring"));
  EXPECT_FALSE(listener.ContainsCallToMethod("ring"));
  EXPECT_THAT(log.lines,
              ElementsAre("<color=#f75369>Ring()</color> is called by: <color=#f75369>[Event]</color> sold"));
}

TEST_F(ListenersTest, TheListenerWithoutArgumentWordsItsLinesItsOwnWay) {
  auto& opened = Load<ScriptableEventNoParam>(R"({"type":"ScriptableEventNoParam","name":"opened",
                                                  "debugLogEnabled":true})");
  auto& listener = engine::Node::Create("door").AddComponent<EventListenerNoParam>([&](EventListenerNoParam& l) {
    l.eventResponses.emplace_back().scriptableEvent = &opened;
    l.eventResponses.back().response.AddPersistent(till, "Open");
  });
  testing::LogLines log;
  opened.Raise();
  EXPECT_TRUE(listener.ContainsCallToMethod("Open"));
  EXPECT_THAT(till.heard, ElementsAre("open"));
  // Unlike the listener with an argument, this one puts the channel name and the arrow inside the
  // coloured part, and its search line has a wording of its own.
  EXPECT_THAT(log.lines,
              ElementsAre("<color=#f75369>[Event] opened => </color>till.Open()",
                          "<color=#f75369>Open()</color> is called by the event: <color=#f75369>opened</color>"));
}

}  // namespace
}  // namespace Orvane::Scriptable
