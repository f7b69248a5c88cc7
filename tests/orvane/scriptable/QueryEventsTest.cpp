/*
 * Checks events that return a value: who answers a raise, who merely hears it, and what is logged.
 * The fixture loads one PriceQuery asset, and Shop components serve as subscribers whose factor
 * shows which of them answered. Listeners are attached through their component and react through
 * stored responses, while subscribers are added in code and supply the result.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "orvane/AllocationCounter.h"
#include "orvane/scriptable/Listeners.h"
#include "orvane/scriptable/ScriptableEventFunc.h"

namespace Orvane::Scriptable {
namespace {

using ::testing::ElementsAre;

using PriceQueryBase = ScriptableEventFuncT_TResult<int, int>;
// Asks for the price of an item by its number.
class PriceQuery final : public PriceQueryBase {
  ENGINE_CLASS_NOFIELDS(PriceQuery, PriceQueryBase)
};
using PriceListenerBase = EventListenerFuncT_TResult<int, int>;
class PriceListener final : public PriceListenerBase {
  ENGINE_CLASS_NOFIELDS(PriceListener, PriceListenerBase)
};

// Plays both roles in these tests: Price and Counter give answers, while Asked records what a
// listener's response passes on.
class Shop : public engine::Component {
 public:
  int factor = 1;
  std::vector<int> asked;
  int Price(int item) { return item * factor; }
  void Asked(int item) { asked.push_back(item); }
  engine::Ref<engine::Node> Counter() { return &GetNode(); }
  // Asked is listed here because the listener's response refers to it by name, as text.
  ENGINE_CLASS(Shop, engine::Component, (Asked), (), ())
};

class QueryEventsTest : public testing::ScriptableFixture {
 protected:
  Shop& NewShop(int factor) {
    return engine::Node::Create("shop" + std::to_string(factor)).AddComponent<Shop>([&](Shop& s) {
      s.factor = factor;
    });
  }
  PriceQuery& LoadQuery() {
    // The JSON names PriceQuery as its type, so the type must be registered before the load.
    engine::types::Register<PriceQuery>();
    return Load<PriceQuery>(R"({"type":"PriceQuery","name":"price","debugLogEnabled":true})");
  }
  // Initialised after the fixture base, whose constructor has registered the framework's types and
  // whose store is ready by then.
  PriceQuery& query = LoadQuery();
};

TEST_F(QueryEventsTest, TheLastSubscriberAnswersAndEachIsLogged) {
  // With no subscriber the result is a zero int, not an error.
  EXPECT_EQ(query.Raise(3), 0);
  Shop& one = NewShop(1);
  Shop& two = NewShop(2);
  query.AddOnRaised(QueryCallback<int(int)>::Bind<&Shop::Price>(&one));
  query.AddOnRaised(QueryCallback<int(int)>::Bind<&Shop::Price>(&two));
  testing::LogLines log;
  // Both shops are called, giving 3 and then 6, and the later answer replaces the earlier. Each
  // call logs its own line, and the lines match because both name Price.
  EXPECT_EQ(query.Raise(3), 6);
  EXPECT_THAT(log.lines, ElementsAre("<color=#f75369>[Event] </color>price => Price()",
                                     "<color=#f75369>[Event] </color>price => Price()"));

  // Outside play the subscribers are still attached, but the raise gives the default again.
  world.App().isPlaying = false;
  EXPECT_EQ(query.Raise(3), 0);
}

TEST_F(QueryEventsTest, ListenersReactInsideTheRaiseButNeverAnswer) {
  Shop& shop = NewShop(5);
  auto& listener = engine::Node::Create("ear").AddComponent<PriceListener>([&](PriceListener& l) {
    l.eventResponses.emplace_back().scriptableEvent = &query;
    l.eventResponses.back().response.AddPersistent(shop, "Asked");
  });
  query.AddOnRaised(QueryCallback<int(int)>::Function(nullptr, [&](int item) {
    // Checked during the raise itself: the listener's response has already run by the time this
    // subscriber is asked.
    EXPECT_THAT(shop.asked, ElementsAre(item));
    return 10;
  }));
  EXPECT_EQ(query.Raise(4), 10);
  EXPECT_EQ(query.GetAllObjects().front(), engine::Ref<engine::Object>(&listener));

  testing::LogLines log;
  // The search writes a line for the match it finds, besides returning true.
  EXPECT_TRUE(listener.ContainsCallToMethod("Asked"));
  EXPECT_THAT(log.lines,
              ElementsAre("<color=#f75369>Asked()</color> is called by: <color=#f75369>[Event] price</color>"));
}

TEST_F(QueryEventsTest, AGoneSubscriberStaysListedAndAQuietRaiseAllocatesNothing) {
  auto& find = Load<ScriptableEventGetSceneNode>(R"({"type":"ScriptableEventGetSceneNode","name":"counter"})");
  EXPECT_EQ(find.GetGenericType(), nullptr);
  Shop& shop = NewShop(1);
  auto answer = QueryCallback<engine::Ref<engine::Node>()>::Bind<&Shop::Counter>(&shop);
  find.AddOnRaised(answer);
  {
    // The shop, its callback and the subscription are made before the scope opens, so just the
    // raise is counted. This asset leaves debug logging unset, which keeps log text from being
    // built.
    testing::AllocationScope allocations;
    EXPECT_EQ(find.Raise(), engine::Ref<engine::Node>(&shop.GetNode()));
    EXPECT_EQ(allocations.Count(), 0);
  }
  world.DestroyImmediate(shop.GetNode());
  // With its shop destroyed, the callback yields a null node instead of failing. Its object entry
  // remains even after the callback is removed.
  EXPECT_EQ(find.Raise(), nullptr);
  find.RemoveOnRaised(answer);
  EXPECT_EQ(find.GetAllObjects().size(), 1u);
}

}  // namespace
}  // namespace Orvane::Scriptable
