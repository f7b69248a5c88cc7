/*
 * These tests check which containers accept input while a transition runs. A page push and a popup
 * push are given slides of different length, so one still runs when the other has ended, and
 * Interactable reads the flags of all three containers together. The settings then narrow the lock
 * to the running container or switch it off.
 */
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

class InteractionLockTest : public ScreenFixture {
 protected:
  // The backdrop template is made before the containers because members are initialised in
  // declaration order.
  InteractionLockTest()
      : backdrop(Template<PopupBackdrop>("DefaultPopupBackdrop")),
        pages(Container<PageContainer>()),
        popups(Container<PopupContainer>()),
        sheets(Container<SheetContainer>()) {
    Template<JournalPage>("Page");
    Template<JournalPopup>("Popup");
    // The page slide is half as long as the popup slide: 0.3 s is about 18 of the frames that
    // Await steps, 0.6 s about 36. This leaves a span in which only the popup push runs.
    settings.pagePushEnterAnim = &Slide("page slide", 0.3f);
    settings.popupEnterAnim = &Slide("popup slide", 0.6f);
  }
  SimpleUITransitionAnimationSO& Slide(const std::string& name, float duration) {
    auto& slide = engine::assets::Store().Create<SimpleUITransitionAnimationSO>(name);
    slide.duration = duration;
    slide.beforeAlignment = Alignment::Bottom;
    return slide;
  }
  // The order is pages, popups, sheets, and the expected lists rely on it.
  std::vector<bool> Interactable() const {
    return {pages.Interactable(), popups.Interactable(), sheets.Interactable()};
  }

  PopupBackdrop& backdrop;
  PageContainer& pages;
  PopupContainer& popups;
  SheetContainer& sheets;
};

TEST_F(InteractionLockTest, EveryContainerWaitsUntilNoneIsInTransition) {
  auto page = pages.Push("Page", true);
  auto popup = popups.Push("Popup", true);
  EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false}));
  Await(page);
  EXPECT_FALSE(popup->IsTerminated());
  EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false})) << "the popup push still runs";
  Await(popup);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
}

TEST_F(InteractionLockTest, TheLockCanCoverTheRunningContainerAloneOrNothing) {
  DefaultTransitionSetting::SetControlInteractionAllContainer(false);
  auto page = pages.Push("Page", true);
  EXPECT_EQ(Interactable(), (std::vector<bool>{false, true, true}));
  Await(page);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));

  DefaultTransitionSetting::SetEnableInteractionInTransition(true);
  // The flag is cleared by hand so that the test can tell a transition that leaves flags alone
  // from one that sets them all to true at its end.
  sheets.SetInteractable(false);
  auto popup = popups.Push("Popup", true);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, false}));
  Await(popup);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, false})) << "flags set elsewhere are left alone";
}

}  // namespace
}  // namespace Orvane::UI::testing
