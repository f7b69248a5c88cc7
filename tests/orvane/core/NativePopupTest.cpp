/*
 * Shows native dialogs and toasts on a fake phone and checks that an answer reaches the action
 * given for that button. The fixture installs the device, the tests open dialogs through
 * NativePopup or MobileDialogConfirm, read them back from the device and press a button by its
 * name. The actions add to a shared list of notes, so the list tells which of them ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include "engine/device/PlainDevice.h"
#include "orvane/core/AppFixture.h"
#include "orvane/core/NativePopup.h"

namespace Orvane {
namespace {

class NativePopupTest : public testing::AppFixture {
 protected:
  NativePopupTest() {
    // The raw pointer is taken before the move, because Install receives the owning pointer and
    // `plain` is empty afterwards.
    auto plain = std::make_unique<engine::PlainDevice>();
    phone = plain.get();
    engine::device::Install(std::move(plain));
  }
  DialogAction Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  engine::PlainDevice* phone;
  std::vector<std::string> notes;
};

TEST_F(NativePopupTest, AQuestionIsAnsweredByTheNameOfItsButtonAndItsObjectGoes) {
  NativePopup::ShowQuestion("Quit?", "Your shop stays open.", "Yes", "No", Note("yes"), Note("no"), true);
  ASSERT_EQ(phone->OpenDialogs().size(), 1u);
  const engine::Dialog dialog = phone->OpenDialogs()[0];
  EXPECT_EQ(dialog.title, "Quit?");
  EXPECT_EQ(dialog.message, "Your shop stays open.");
  ASSERT_EQ(dialog.buttons.size(), 2u);
  EXPECT_EQ(dialog.buttons[0].text, "Yes");
  EXPECT_EQ(dialog.buttons[1].text, "No");
  EXPECT_TRUE(dialog.closesOnTouchOutside);
  // The object that receives the answer is the newest root of the scene. The Ref turns false once
  // that node is destroyed, which the last check relies on.
  engine::Ref<engine::Node> receiver = world.ActiveScene().Roots().back();
  EXPECT_EQ(receiver->Name(), "MobileDialogConfirm");

  EXPECT_TRUE(phone->Press(dialog.buttons[0].name));
  EXPECT_EQ(notes, std::vector<std::string>{"yes"});
  Frames(1);
  EXPECT_FALSE(receiver);
}

TEST_F(NativePopupTest, AButtonWithoutAnActionOnlyClosesAndEachButtonReachesItsOwnAction) {
  MobileDialogConfirm::Create("t", "m", "Yes", "No", false, Note("yes"), {});
  // Button 1 is "No", created with an empty action: the press still succeeds and must leave the
  // notes empty.
  ASSERT_TRUE(phone->Press(phone->OpenDialogs()[0].buttons[1].name));
  EXPECT_TRUE(notes.empty());

  NativePopup::ShowNeutral("t", "m", "Accept", "Later", "Decline", Note("accept"), Note("later"), Note("decline"),
                           false);
  ASSERT_TRUE(phone->Press(phone->OpenDialogs()[0].buttons[1].name));
  NativePopup::ShowMessage("t", "m", "OK", Note("ok"), false);
  ASSERT_TRUE(phone->Press(phone->OpenDialogs()[0].buttons[0].name));
  EXPECT_EQ(notes, (std::vector<std::string>{"later", "ok"}));
}

TEST_F(NativePopupTest, AnAnswerReachesTheDialogThatAskedEvenWithAnotherOfItsKindDismissed) {
  NativePopup::ShowQuestion("first", "", "Yes", "No", Note("first yes"), {}, false);
  MobileDialogConfirm& second = MobileDialogConfirm::Create("second", "", "Yes", "No", false, Note("second yes"), {});
  NativePopup::DismissCurrentAlert();
  // With "second" dismissed, Init shows it again from what Create stored, so two dialogs are open.
  // The next dismissal removes it once more and leaves "first" at index 0, whose own action must
  // answer.
  second.Init();
  ASSERT_EQ(phone->OpenDialogs().size(), 2u) << "shown again from its fields";
  NativePopup::DismissCurrentAlert();
  ASSERT_TRUE(phone->Press(phone->OpenDialogs()[0].buttons[0].name));
  EXPECT_EQ(notes, std::vector<std::string>{"first yes"});
}

TEST_F(NativePopupTest, ToastsKeepTheirStyle) {
  NativePopup::ShowToast("Saved", NativePopup::ToastStyle::Long);
  ASSERT_EQ(phone->Toasts().size(), 1u);
  EXPECT_EQ(phone->Toasts()[0].message, "Saved");
  EXPECT_EQ(phone->Toasts()[0].length, engine::ToastLength::Long);
}

}  // namespace
}  // namespace Orvane
