/*
 * These tests cover popups, which differ from pages in that a covered popup stays visible and each
 * one has its own backdrop. They compare journal lines and the container's children after pushes,
 * pops, taps and failures. The later tests turn to preloading, to finding a container by name or
 * by a transform inside it, and to what happens when it is destroyed. Each test makes its
 * container through Popups, which also attaches the journalling receiver.
 */
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

using Lines = std::vector<std::string>;

class PopupContainerTest : public ScreenFixture {
 protected:
  PopupContainerTest() {
    PopupBackdrop& backdrop = Template<PopupBackdrop>("DefaultPopupBackdrop");
    // Lets a tap on the backdrop close the popup, which the tap test depends on.
    backdrop.closePopupWhenClicked = true;
    for (const char* name : {"A", "B", "C"}) Template<JournalPopup>(name);
  }
  PopupContainer& Popups() {
    PopupContainer& popups = Container<PopupContainer>("popups");
    popups.AddCallbackReceiver(std::make_shared<StackJournal<Popup>>());
    return popups;
  }
  AsyncProcessHandlePtr Push(PopupContainer& popups, const std::string& key, bool play = false) {
    return popups.Push<JournalPopup>(key, play, key);
  }
  static Popup& At(PopupContainer& popups, const std::string& id) { return *popups.Popups().at(id); }
  // Each backdrop stands directly below its popup.
  static void ExpectBackdropsPaired(PopupContainer& popups) {
    // Children alternate, backdrop first. With popups A and B, child 0 is A's backdrop, 1 is A, 2
    // is B's backdrop and 3 is B.
    const auto& ids = popups.OrderedPopupIds();
    // A fatal check leaves this function at once, so the loop never indexes past a list that is
    // too short.
    ASSERT_EQ(popups.Backdrops().size(), ids.size());
    ASSERT_EQ(popups.GetNode().ChildCount(), static_cast<int>(2 * ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(popups.GetNode().Child(static_cast<int>(2 * i)).GetComponent<PopupBackdrop>(),
                popups.Backdrops()[i].TryGet());
      EXPECT_EQ(&popups.GetNode().Child(static_cast<int>(2 * i + 1)), &At(popups, ids[i]).GetNode());
    }
  }
};

TEST_F(PopupContainerTest, PushesAndPopsCallTheLifecycleInOrder) {
  PopupContainer& popups = Popups();
  Await(Push(popups, "A"));
  EXPECT_EQ(journal.Take(),
            (Lines{"A:Initialize", "BeforePush(A,-)", "A:WillPushEnter", "A:DidPushEnter", "AfterPush(A,-)"}));
  Await(Push(popups, "B"));
  Await(Push(popups, "C"));
  EXPECT_EQ(journal.Take(),
            (Lines{"B:Initialize", "BeforePush(B,A)", "A:WillPushExit", "B:WillPushEnter", "A:DidPushExit",
                   "B:DidPushEnter", "AfterPush(B,A)", "C:Initialize", "BeforePush(C,B)", "B:WillPushExit",
                   "C:WillPushEnter", "B:DidPushExit", "C:DidPushEnter", "AfterPush(C,B)"}));
  Popup& b = At(popups, "B");
  EXPECT_TRUE(b.GetNode().ActiveSelf()) << "a covered popup stays visible";
  EXPECT_EQ(b.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  ExpectBackdropsPaired(popups);

  // Taken while B is alive; after the pop the plain reference b must no longer be used, whereas
  // this one can be tested for emptiness.
  engine::Ref<Popup> gone = &b;
  Await(popups.Pop(false, 2));
  EXPECT_EQ(journal.Take(), (Lines{"BeforePop(A,C)", "C:WillPopExit", "A:WillPopEnter", "C:DidPopExit", "A:DidPopEnter",
                                   "AfterPop(A,C)", "C:Cleanup"}))
      << "B, popped from below the top, hears nothing";
  Frames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(popups.OrderedPopupIds(), Lines{"A"});
  ExpectBackdropsPaired(popups);

  // Unlike the pop count that exceeds the stack, popping the very last popup is allowed; nothing
  // enters, so only A's exit calls are made.
  Await(popups.Pop(false));
  EXPECT_EQ(journal.Take(), (Lines{"BeforePop(-,A)", "A:WillPopExit", "A:DidPopExit", "AfterPop(-,A)", "A:Cleanup"}));
}

TEST_F(PopupContainerTest, ATapOnTheBackdropPopsTheTopPopupUnlessATransitionRuns) {
  PopupContainer& popups = Popups();
  Await(Push(popups, "A"));
  Await(Push(popups, "B"));
  journal.Take();
  // The middle of the 1920 by 1080 screen that the fixture sets.
  engine::Vec2 centre{960, 540};
  // Press and release fall in separate frames, so the input system sees both states.
  auto tap = [&] {
    input.PointerDown(0, centre);
    Frames(1, 1 / 60.0f);
    input.PointerUp(0, centre);
    Frames(1, 1 / 60.0f);
  };
  tap();
  // The tap gives the test no handle to await, so a few frames are run to let the pop finish.
  Frames(2, 1 / 60.0f);
  EXPECT_EQ(popups.OrderedPopupIds(), Lines{"A"});

  // Indexing creates a gate that is not yet complete, and this alone makes B's WillPushEnter wait.
  // The push is thus held in mid-transition while the next tap arrives.
  journal.gates["B:WillPushEnter"];
  auto held = Push(popups, "B");
  tap();
  EXPECT_EQ(popups.OrderedPopupIds(), Lines{"A"}) << "the tap during the push is ignored";
  journal.gates["B:WillPushEnter"].TrySetResult();
  Await(held);
  EXPECT_EQ(popups.OrderedPopupIds(), (Lines{"A", "B"}));
}

// The same table scheme as for pages, checked against popups. Every entry must leave A in place
// and the backdrops still paired, so a failed push has to remove its backdrop along with its
// popup.
TEST_F(PopupContainerTest, AFailedPushOrPopEndsWithItsErrorAndLeavesTheContainerUsable) {
  PopupContainer& popups = Popups();
  Await(Push(popups, "A"));
  std::vector<FailingStart> cases = {
      {"a missing template", [&] { return Push(popups, "Nothing"); },
       "Requested asset\xEF\xBC\x88Key: Nothing\xEF\xBC\x89was not found."},
      {"a taken id", [&] { return popups.Push("B", false, "A"); },
       "An item with the same key has already been added. Key: A"},
      {"a kind that is no popup", [&] { return popups.Push(engine::TypeOf<Page>(), "B", false); },
       "The kind Page is no Popup."},
      {"a throwing receiver",
       [&] {
         journal.failing = {"BeforePush(B,A)"};
         return Push(popups, "B");
       },
       "BeforePush(B,A) failed"},
      {"a failing initialisation",
       [&] {
         // Initialize runs before BeforePush, so this failure strikes before A has been told
         // anything.
         journal.failing = {"B:Initialize"};
         return Push(popups, "B");
       },
       "B:Initialize failed"},
      {"a failing pop",
       [&] {
         journal.failing = {"A:WillPopExit"};
         return popups.Pop(false);
       },
       "A:WillPopExit failed"},
      {"a pop of none", [&] { return popups.Pop(false, -1); },
       "Cannot transition because the pop count is not positive."},
      {"a pop of too many", [&] { return popups.Pop(false, 3); },
       "Cannot transition because the popup count is less than the pop count."},
  };
  ExpectErrors(static_cast<int>(cases.size()));
  ExpectEachFails(cases, [&] {
    EXPECT_EQ(popups.OrderedPopupIds(), Lines{"A"});
    ExpectBackdropsPaired(popups);
    EXPECT_FALSE(popups.IsInTransition());
    EXPECT_TRUE(popups.Interactable());
    EXPECT_FALSE(At(popups, "A").IsTransitioning());
  });
  Await(Push(popups, "B"));
  EXPECT_EQ(popups.OrderedPopupIds(), (Lines{"A", "B"}));
}

// A key counts as requested from the moment of the call but as preloaded only once loading has
// ended.
TEST_F(PopupContainerTest, PreloadsAreRecordedUntilReleased) {
  PopupContainer& popups = Popups();
  auto preload = popups.Preload("A");
  EXPECT_TRUE(popups.IsPreloadRequested("A"));
  EXPECT_FALSE(popups.IsPreloaded("A")) << "still loading";
  Await(preload);
  EXPECT_TRUE(popups.IsPreloaded("A"));
  // One error is for preloading A twice, the other for the missing template.
  ExpectErrors(2);
  auto again = popups.Preload("A");
  // No frame runs between the call and this check, so the duplicate must be refused at once.
  // ErrorOf gives an empty text for a handle without an error, which would not match.
  EXPECT_EQ(ErrorOf(*again), "The resource with key \"$A\" has already been preloaded.");
  popups.ReleasePreloaded("A");
  EXPECT_FALSE(popups.IsPreloadRequested("A"));
  Await(popups.Preload("A"));
  auto missing = popups.Preload("Nothing");
  Await(missing);
  EXPECT_TRUE(missing->HasError());
  EXPECT_TRUE(popups.IsPreloadRequested("Nothing")) << "a failed preload stays recorded";
  // B was never preloaded, and releasing it throws from the call itself.
  EXPECT_THROW(popups.ReleasePreloaded("B"), engine::InvalidOperationError);
}

TEST_F(PopupContainerTest, AContainerIsFoundByNameOrRectangleAndItsEndCleansUp) {
  PopupContainer& popups = Popups();
  Await(Push(popups, "A"));
  Await(Push(popups, "B"));
  EXPECT_EQ(PopupContainer::Find("popups"), &popups);
  // A's transform lies below the container's, so the lookup has to find the container from a
  // descendant.
  engine::Transform& inside = At(popups, "A").GetTransform();
  EXPECT_EQ(PopupContainer::Of(inside), &popups);
  EXPECT_THROW(PopupContainer::Of(world.CreateTemplate("plain").GetTransform()), engine::InvalidCastError);

  // The second container logs an error for the taken name but still exists, which is why one
  // instance remains after the first is destroyed.
  ExpectErrors(1);
  Container<PopupContainer>("popups");
  EXPECT_EQ(PopupContainer::Find("popups"), &popups) << "a taken name stays with its holder";

  journal.Take();
  world.Destroy(popups.GetNode());
  Frames(1);
  // Destroying the container calls only Cleanup on its popups, from the bottom of the stack up,
  // with no exit calls or receiver lines.
  EXPECT_EQ(journal.Take(), (Lines{"A:Cleanup", "B:Cleanup"}));
  EXPECT_EQ(PopupContainer::Find("popups"), nullptr);
  EXPECT_EQ(PopupContainer::Instances().size(), 1u);
}

}  // namespace
}  // namespace Orvane::UI::testing
