/*
 * These tests push and pop journalling pages and compare the exact order of lifecycle and receiver
 * calls, together with what stays in the container. The helper uses the template name as the
 * container's id, so one short name serves in the journal, in the id list and in At. Every test
 * empties the journal with Take before the step it wants to look at. Nodes are destroyed with a
 * delay, so a frame is run before children or references are checked.
 */
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

using Lines = std::vector<std::string>;

class PageContainerTest : public ScreenFixture {
 protected:
  PageContainerTest() : pages(Container<PageContainer>("pages")) {
    for (const char* name : {"A", "B", "C", "D"}) Template<JournalPage>(name);
    pages.AddCallbackReceiver(std::make_shared<StackJournal<Page>>());
  }
  AsyncProcessHandlePtr Push(const std::string& key, bool stack = true, std::optional<std::string> id = {}) {
    // Without an explicit id the key is used; passing one lets a test ask for an id that is
    // already taken.
    return pages.Push<JournalPage>(key, false, stack, id ? std::move(id) : std::optional(key));
  }
  Page& At(const std::string& id) { return *pages.Pages().at(id); }

  PageContainer& pages;
};

// The exiting page is called before the entering one at each stage, and both wait between the
// receiver's Before and After lines. Cleanup of a popped page comes last, after AfterPop.
TEST_F(PageContainerTest, PushesAndPopsCallTheLifecycleInOrder) {
  Await(Push("A"));
  EXPECT_EQ(journal.Take(),
            (Lines{"A:Initialize", "BeforePush(A,-)", "A:WillPushEnter", "A:DidPushEnter", "AfterPush(A,-)"}));
  Await(Push("B"));
  EXPECT_EQ(journal.Take(), (Lines{"B:Initialize", "BeforePush(B,A)", "A:WillPushExit", "B:WillPushEnter",
                                   "A:DidPushExit", "B:DidPushEnter", "AfterPush(B,A)"}));
  EXPECT_FALSE(At("A").GetNode().ActiveSelf()) << "a covered page is put away";
  Await(pages.Pop(false));
  EXPECT_EQ(journal.Take(), (Lines{"BeforePop(A,B)", "B:WillPopExit", "A:WillPopEnter", "B:DidPopExit", "A:DidPopEnter",
                                   "AfterPop(A,B)", "B:Cleanup"}));
  EXPECT_EQ(pages.OrderedPagesIds(), Lines{"A"});
  EXPECT_TRUE(At("A").GetNode().ActiveSelf());
  EXPECT_FALSE(pages.IsInTransition());
  EXPECT_TRUE(pages.Interactable());
}

// B is pushed with stack set to false, so it shows as usual but is dropped when C covers it. The
// later pop of C therefore returns straight to A.
TEST_F(PageContainerTest, APageThatIsNotKeptGoesOnceAnotherIsPushedOverIt) {
  Await(Push("A"));
  Await(Push("B", false));
  journal.Take();
  Await(Push("C"));
  Lines lines = journal.Take();
  EXPECT_EQ(lines.back(), "B:Cleanup") << "after AfterPush";
  EXPECT_EQ(pages.OrderedPagesIds(), (Lines{"A", "C"}));
  Frames(1);
  EXPECT_EQ(pages.GetNode().ChildCount(), 2) << "B is gone";

  Await(pages.Pop(true));
  EXPECT_EQ(journal.Take(), (Lines{"BeforePop(A,C)", "C:WillPopExit", "A:WillPopEnter", "C:DidPopExit", "A:DidPopEnter",
                                   "AfterPop(A,C)", "C:Cleanup"}));
}

// Popping to "B" from A, B, C, D removes two pages. Only D takes part in the transition; C goes
// without a single journal line, not even Cleanup.
TEST_F(PageContainerTest, APopOfSeveralPagesExitsOnlyTheTopOne) {
  for (const char* name : {"A", "B", "C", "D"}) Await(Push(name));
  journal.Take();
  // These references turn empty when the pages are destroyed, which makes their removal visible
  // after the frame below.
  engine::Ref<Page> c = &At("C"), d = &At("D");
  Await(pages.Pop(false, "B"));
  EXPECT_EQ(journal.Take(), (Lines{"BeforePop(B,D)", "D:WillPopExit", "B:WillPopEnter", "D:DidPopExit", "B:DidPopEnter",
                                   "AfterPop(B,D)", "D:Cleanup"}));
  EXPECT_EQ(pages.OrderedPagesIds(), (Lines{"A", "B"}));
  Frames(1);
  EXPECT_FALSE(c);
  EXPECT_FALSE(d);
  // An unknown target id throws from the call itself, unlike a bad pop count, which comes back as
  // the handle's error.
  EXPECT_THROW(pages.Pop(false, "Z"), engine::InvalidOperationError);
}

// The container's id and the page's own Id are separate: with no id given the container makes one,
// while the page still answers "A".
TEST_F(PageContainerTest, AnIdIsAGuidWhenNoneIsGivenAndTheTemplateNameOtherwise) {
  auto handle = pages.Push("A", false);
  Await(handle);
  ASSERT_EQ(pages.OrderedPagesIds().size(), 1u);
  const std::string& id = pages.OrderedPagesIds()[0];
  // A GUID in this form has 32 hex digits and four hyphens, 36 characters, with the first hyphen
  // at index 8.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_EQ(At(id).Id(), "A");
}

// Low is pushed second yet becomes child 0, because siblings are sorted by order (0 before 5) and
// not by time of push.
TEST_F(PageContainerTest, PagesAreDrawnByTheirOrder) {
  Template<JournalPage>("High").order = 5;
  Template<JournalPage>("Low").order = 0;
  Await(Push("High"));
  Await(Push("Low"));
  engine::Node& container = pages.GetNode();
  EXPECT_EQ(container.Child(0).Name(), "Low");
  EXPECT_EQ(container.Child(1).Name(), "High");
}

TEST_F(PageContainerTest, ABrokenTransitionEndsOnlyItsPagesAnimation) {
  auto& slide = engine::assets::Store().Create<SimpleUITransitionAnimationSO>("slide");
  slide.duration = 0.2f;
  TransitionEntry entry;
  // The open parenthesis is never closed, so this is not a valid regular expression and matching
  // it against the partner fails.
  entry.partnerIdRegex = "Shop(";
  entry.type = AnimationAssetType::Asset;
  entry.uiTransitionAnimationSo = &slide;
  Template<JournalPage>("Broken").animationContainer.pushEnterAnimations.push_back(entry);
  Await(Push("A"));
  ExpectErrors(1);
  auto push = pages.Push<JournalPage>("Broken", true, true, "Broken");
  Await(push);
  EXPECT_FALSE(push->HasError()) << "the push goes on without the animation";
  EXPECT_EQ(pages.OrderedPagesIds(), (Lines{"A", "Broken"}));
}

TEST_F(PageContainerTest, AFailedPushOrPopEndsWithItsErrorAndLeavesTheContainerUsable) {
  Await(Push("A"));
  // Each entry starts from a container holding just A and gives the exact error text. Entries that
  // need a journal failure set it inside the start function, so that it applies to that one start.
  std::vector<FailingStart> cases = {
      {"a missing template", [&] { return Push("Nothing"); },
       "Requested asset\xEF\xBC\x88Key: Nothing\xEF\xBC\x89was not found."},
      {"a taken id", [&] { return Push("B", true, "A"); }, "An item with the same key has already been added. Key: A"},
      {"a kind that is no page", [&] { return pages.Push(engine::TypeOf<Popup>(), "B", false); },
       "The kind Popup is no Page."},
      {"a throwing receiver",
       [&] {
         journal.failing = {"BeforePush(B,A)"};
         return Push("B");
       },
       "BeforePush(B,A) failed"},
      {"a failing lifecycle member",
       [&] {
         journal.failing = {"A:WillPushExit"};
         return Push("B");
       },
       "A:WillPushExit failed"},
      {"a failing pop",
       [&] {
         journal.failing = {"A:WillPopExit"};
         return pages.Pop(false);
       },
       "A:WillPopExit failed"},
      {"a pop of none", [&] { return pages.Pop(false, 0); },
       "Cannot transition because the pop count is not positive."},
      {"a pop of too many", [&] { return pages.Pop(false, 2); },
       "Cannot transition because the page count is less than the pop count."},
  };
  // One logged error is expected for each entry, so the number follows the list.
  ExpectErrors(static_cast<int>(cases.size()));
  ExpectEachFails(cases, [&] {
    EXPECT_EQ(pages.OrderedPagesIds(), Lines{"A"});
    EXPECT_EQ(pages.GetNode().ChildCount(), 1) << "what the push made is gone";
    EXPECT_FALSE(pages.IsInTransition());
    EXPECT_TRUE(pages.Interactable());
    // A may already have begun to exit when the failure struck, so it must be active again and out
    // of its transition.
    Page& a = At("A");
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_FALSE(a.IsTransitioning());
  });
  Await(Push("B"));
  EXPECT_EQ(pages.OrderedPagesIds(), (Lines{"A", "B"})) << "the container still works";
}

}  // namespace
}  // namespace Orvane::UI::testing
