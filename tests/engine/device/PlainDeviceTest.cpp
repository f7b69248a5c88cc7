/*
 * Drives the in-memory device as a player would: it stacks two dialogs, presses buttons by name,
 * dismisses what is left and reads back the toasts shown.
 */
#include <gtest/gtest.h>

#include "engine/device/PlainDevice.h"

namespace engine {
namespace {

TEST(PlainDeviceTest, TheTopDialogIsAnsweredByButtonNameAndClosesFirst) {
  PlainDevice device;
  std::vector<std::string> answers;
  device.ShowDialog({"Below", "", {{"ok", "OK"}}, false}, [&](std::string_view b) { answers.emplace_back(b); });
  device.ShowDialog({"Top", "Sure?", {{"yes", "Yes"}, {"no", "No"}}, true}, [&](std::string_view b) {
    answers.emplace_back(b);
    // Reading the count inside the callback shows that the dialog leaves the stack before its
    // answer is delivered: only "Below" remains.
    answers.push_back(std::to_string(device.OpenDialogs().size()));
  });

  EXPECT_FALSE(device.Press("ok")) << "only the top dialog can be pressed";
  EXPECT_TRUE(device.Press("no"));
  EXPECT_EQ(answers, (std::vector<std::string>{"no", "1"}));
  // This closes "Below" without calling its callback, so answers stays at two entries.
  device.DismissDialog();
  EXPECT_TRUE(device.OpenDialogs().empty());
  EXPECT_FALSE(device.Press("ok"));
  EXPECT_EQ(answers.size(), 2u) << "a dismissed dialog is never answered";

  device.ShowToast("Saved", ToastLength::Long);
  ASSERT_EQ(device.Toasts().size(), 1u);
  EXPECT_EQ(device.Toasts()[0].message, "Saved");
}

}  // namespace
}  // namespace engine
