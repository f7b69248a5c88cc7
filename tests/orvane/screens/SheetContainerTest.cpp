/*
 * Drives a sheet container through registering, showing, hiding and unregistering, and compares
 * what its sheets and its observer wrote into the shared journal. Await runs frames until a
 * transition's handle ends, and only then is the journal or the container inspected. Take empties
 * the journal, so each expectation covers just the lines since the previous one. Sheets must be
 * registered before they can be shown, and the tests address them by id, by resource key or by
 * their place among the container's children.
 */
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

using Lines = std::vector<std::string>;

class SheetContainerTest : public ScreenFixture {
 protected:
  SheetContainerTest() : sheets(Container<SheetContainer>("sheets")) {
    // Each template is registered under the same name that its journal lines carry, so key,
    // default id and line prefix agree: key A gives "A:Initialize".
    for (const char* name : {"A", "B", "C"}) Template<JournalSheet>(name).Name(name);
    sheets.AddCallbackReceiver(std::make_shared<SheetJournal>());
  }
  // Uses the key as the id when none is given, so most tests can speak of sheet "A". A failed
  // registration gives an empty string, because the result is only cast when the handle has no
  // error.
  std::string Register(const std::string& key, std::optional<std::string> id = {}) {
    auto handle = sheets.Register<JournalSheet>(key, {}, true, id ? id : std::optional(key));
    Await(handle);
    return handle->HasError() ? std::string() : std::any_cast<std::string>(handle->Result());
  }
  Sheet& At(const std::string& id) {
    for (const auto& [sheetId, sheet] : sheets.Sheets())
      if (sheetId == id) return *sheet;
    throw engine::KeyNotFoundError(id);
  }

  SheetContainer& sheets;
};

TEST_F(SheetContainerTest, ShowsAndHidesCallTheLifecycleInOrder) {
  Register("A");
  Register("B");
  EXPECT_EQ(journal.Take(), (Lines{"A:Initialize", "B:Initialize"}));
  EXPECT_FALSE(At("A").GetNode().ActiveSelf()) << "registered sheets wait hidden";
  Await(sheets.Show("A", false));
  // The receiver's lines name the entering sheet first and the leaving one second, with "-" for
  // none. When one sheet replaces another, the old one is told first in both the Will and the Did
  // step.
  EXPECT_EQ(journal.Take(), (Lines{"BeforeShow(A,-)", "A:WillEnter", "A:DidEnter", "AfterShow(A,-)"}));
  Await(sheets.Show("B", true));
  EXPECT_EQ(journal.Take(),
            (Lines{"BeforeShow(B,A)", "A:WillExit", "B:WillEnter", "A:DidExit", "B:DidEnter", "AfterShow(B,A)"}));
  EXPECT_EQ(sheets.ActiveSheet(), &At("B"));
  EXPECT_FALSE(At("A").GetNode().ActiveSelf());
  Await(sheets.Hide(false));
  EXPECT_EQ(journal.Take(), (Lines{"BeforeHide(-,B)", "B:WillExit", "B:DidExit", "AfterHide(-,B)"}));
  EXPECT_FALSE(sheets.ActiveSheetId());
  // Deliberately not awaited: the handle is inspected before any frame has run.
  auto again = sheets.Show("B", false);
  EXPECT_TRUE(again->IsTerminated()) << "a show without animation whose listeners finish at once ends in the call";
  EXPECT_EQ(journal.Take(), (Lines{"BeforeShow(B,-)", "B:WillEnter", "B:DidEnter", "AfterShow(B,-)"}));
}

TEST_F(SheetContainerTest, ARegistrationGivesItsIdAndTheLastOfAKeyIsShownByKey) {
  // No id is passed here, so the container makes one of 36 characters. The second registration of
  // the same key adds another sheet beside the first, and lookup by key then finds the later one.
  auto handle = sheets.Register("A");
  Await(handle);
  auto id = std::any_cast<std::string>(handle->Result());
  EXPECT_EQ(id.size(), 36u);
  std::string later = Register("A", "second");
  Await(sheets.ShowByResourceKey("A", false));
  EXPECT_EQ(sheets.ActiveSheetId(), later);
  EXPECT_EQ(sheets.Sheets().size(), 2u);
}

TEST_F(SheetContainerTest, SheetsStandInTheOrderOfTheirOrder) {
  // The orders are set on the templates before anything is registered. Registration runs Late,
  // Early, A, yet the children must stand as Early, A, Late.
  Template<JournalSheet>("Late").order = 2;
  Template<JournalSheet>("Early").order = 0;
  Register("Late");
  Register("Early");
  Register("A");
  engine::Node& container = sheets.GetNode();
  EXPECT_EQ(container.Child(0).Name(), "Early");
  EXPECT_EQ(container.Child(1).Name(), "A") << "equal orders keep the order of registration";
  EXPECT_EQ(container.Child(2).Name(), "Late");
}

TEST_F(SheetContainerTest, AFailedShowHideOrRegistrationLeavesTheContainerAsItWas) {
  Register("A");
  Register("B");
  Await(sheets.Show("A", false));
  journal.Take();
  // A case that needs a failure sets it inside its own start, so it does not disturb the cases
  // before it. Each assignment replaces the whole list, which also ends the failure of the case
  // before.
  std::vector<FailingStart> cases = {
      {"the shown sheet", [&] { return sheets.Show("A", false); },
       "Cannot transition because the sheet is already active."},
      {"an unknown id", [&] { return sheets.Show("Z", false); },
       "The given key 'Z' was not present in the dictionary."},
      {"an unknown key", [&] { return sheets.ShowByResourceKey("Z", false); },
       "The given key 'Z' was not present in the dictionary."},
      {"a failing member",
       [&] {
         journal.failing = {"B:WillEnter"};
         return sheets.Show("B", false);
       },
       "B:WillEnter failed"},
      {"a throwing receiver",
       [&] {
         journal.failing = {"BeforeHide(-,A)"};
         return sheets.Hide(false);
       },
       "BeforeHide(-,A) failed"},
      {"a taken id", [&] { return sheets.Register("C", {}, true, "B"); },
       "An item with the same key has already been added. Key: B"},
      {"a failing initialisation",
       [&] {
         journal.failing = {"C:Initialize"};
         return sheets.Register("C");
       },
       "C:Initialize failed"},
  };
  ExpectErrors(static_cast<int>(cases.size()));
  // These checks run after every case, so each case starts from the same state: A shown, B hidden,
  // nothing in transition. The child count of 2 also shows that the sheet C whose initialisation
  // failed is gone from the container.
  ExpectEachFails(cases, [&] {
    EXPECT_EQ(sheets.ActiveSheetId(), "A");
    EXPECT_EQ(sheets.Sheets().size(), 2u);
    EXPECT_EQ(sheets.GetNode().ChildCount(), 2);
    EXPECT_TRUE(At("A").GetNode().ActiveSelf());
    EXPECT_FALSE(At("B").GetNode().ActiveSelf());
    EXPECT_FALSE(sheets.IsInTransition());
    EXPECT_TRUE(sheets.Interactable());
  });
  // The count is a total for the test: one for each of the seven cases and one more for the second
  // Hide. The first Hide needs no Await, as it has already cleared the active sheet when the call
  // returns.
  ExpectErrors(static_cast<int>(cases.size()) + 1);
  sheets.Hide(false);
  EXPECT_EQ(ErrorOf(*sheets.Hide(false)), "Cannot transition because there is no active sheets.");
}

TEST_F(SheetContainerTest, UnregisterAllCleansUpAndLeavesAnEmptyUsableContainer) {
  Register("A");
  Register("B");
  Await(sheets.Show("B", false));
  journal.Take();
  sheets.UnregisterAll();
  EXPECT_EQ(journal.Take(), (Lines{"A:Cleanup", "B:Cleanup"}));
  EXPECT_TRUE(sheets.Sheets().empty());
  EXPECT_FALSE(sheets.ActiveSheetId());
  // The Cleanup lines and the cleared ids are there as soon as the call returns, but the nodes are
  // only expected to be gone a frame later. Registering "A" again then shows that its id is free.
  Frames(1);
  EXPECT_EQ(sheets.GetNode().ChildCount(), 0);
  Register("A");
  Await(sheets.Show("A", false));
  EXPECT_EQ(sheets.ActiveSheetId(), "A");
}

}  // namespace
}  // namespace Orvane::UI::testing
