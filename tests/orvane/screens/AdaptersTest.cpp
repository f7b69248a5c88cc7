/*
 * These tests drive callback adapters on real containers and check what reaches the journal.
 * Callbacks handed to a sheet's lifecycle adapter or to a page container's receiver write lines,
 * and each test compares the lines after a transition. Adapters are attached either before a
 * transition or in the load callback, which runs before the screen's enter calls. The journal is
 * emptied by each Take, so a later comparison sees only newer lines.
 */
#include "orvane/screens/AnonymousLifecycleEvents.h"
#include "orvane/screens/AnonymousReceivers.h"
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

using Lines = std::vector<std::string>;

class AdaptersTest : public ScreenFixture {
 protected:
  AdaptersTest() {
    for (const char* name : {"P", "Q"}) Template<Page>(name);
    Template<Sheet>("S");
  }
  // A task callback that says its name and waits for `gate`.
  TaskCallback Saying(std::string name, engine::TaskCompletionSource<>& gate) {
    // The gate is held by reference, so the completion source must outlive every transition that
    // may call back; the name is copied.
    return [this, name, &gate] {
      journal.lines.push_back(name);
      return gate.GetTask();
    };
  }
  std::function<void(Page*)> Hearing(std::string name) {
    return [this, name](Page* other) { journal.lines.push_back(name + "(" + NameOf(other) + ")"); };
  }
};

// Both WillEnter callbacks start although neither gate is open, which is why the two names appear
// at once. Completing the second gate alone must not end the show, and the DidEnter lines come
// only after the first gate opens too.
TEST_F(AdaptersTest, AnAwaitedMemberCallsEveryCallbackBeforeAwaitingAny) {
  auto& sheets = Container<SheetContainer>();
  engine::TaskCompletionSource<> first, second;
  Sheet* sheet = nullptr;
  Await(sheets.Register(
      "S",
      [&](const std::string&, Sheet& s) {
        sheet = &s;
        auto listener = std::make_shared<AnonymousSheetLifecycleEvent>(AnonymousSheetLifecycleEvent::Callbacks{
            .onWillEnter = Saying("first", first), .onDidEnter = [this] { journal.lines.push_back("did"); }});
        listener->OnWillEnter().push_back(Saying("second", second));
        listener->OnDidEnter.Add(
            engine::Callback<>::Function(nullptr, [this] { journal.lines.push_back("did again"); }));
        s.AddLifecycleEvent(listener);
        SheetExtensions::AddLifecycleEvent(s);  // one with no callbacks changes nothing
      },
      true, "S"));
  auto show = sheets.Show("S", false);
  EXPECT_EQ(journal.Take(), (Lines{"first", "second"}));
  second.TrySetResult();
  Frames(2);
  EXPECT_FALSE(show->IsTerminated()) << "the first is still running";
  first.TrySetResult();
  Await(show);
  EXPECT_EQ(journal.Take(), (Lines{"did", "did again"}));
  EXPECT_EQ(sheets.ActiveSheet(), sheet);
}

// Adding the same callback twice makes two separate adapters, so each push writes its line twice.
// The first push has no page to cover, hence "P,-".
TEST_F(AdaptersTest, AReceiverHearsOnlyWhatItHasCallbacksFor) {
  auto& pages = Container<PageContainer>();
  auto pair = [this](Page* enter, Page* exit) { journal.lines.push_back(NameOf(enter) + "," + NameOf(exit)); };
  PageContainerExtensions::AddCallbackReceiver(pages, {.onAfterPush = pair});
  PageContainerExtensions::AddCallbackReceiver(pages, {.onAfterPush = pair});
  Await(pages.Push("P", false));
  Await(pages.Push("Q", false));
  Await(pages.Pop(false));
  EXPECT_EQ(journal.Take(), (Lines{"P,-", "P,-", "Q,P", "Q,P"})) << "two adapters, two calls each; pops none";
}

// The receiver is bound to P, so the lines name Q, the other side of the transition. Once P is
// popped, pushing and popping Q2 over Q involves P on neither side and writes nothing.
TEST_F(AdaptersTest, AWatchingReceiverHearsTheOtherPageOfItsPagesTransitions) {
  auto& pages = Container<PageContainer>();
  Await(pages.Push("Q", false, true, "Q"));
  Page* p = nullptr;
  auto push = pages.Push("P", false, true, "P", true, [&](const std::string&, Page& page) {
    p = &page;
    PageContainerExtensions::AddCallbackReceiver(
        pages, page, {Hearing("before push"), Hearing("after push"), Hearing("before pop"), Hearing("after pop")});
  });
  Await(push);
  EXPECT_EQ(journal.Take(), (Lines{"before push(Q)", "after push(Q)"})) << "added when loaded, before BeforePush";
  Await(pages.Pop(false));
  EXPECT_EQ(journal.Take(), (Lines{"before pop(Q)", "after pop(Q)"}));
  ASSERT_NE(p, nullptr);
  Await(pages.Push("Q", false, true, "Q2"));
  Await(pages.Pop(false));
  EXPECT_TRUE(journal.Take().empty()) << "other pages' transitions";
  EXPECT_NE(pages.GetComponent<ComponentDestroyedTracker>(), nullptr);
}

}  // namespace
}  // namespace Orvane::UI::testing
