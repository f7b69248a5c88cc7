#pragma once
// The device of tests and tools: a temporary data folder, a clipboard in memory,
// and dialogs and toasts that are only recorded, so that a test can answer them.

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

class PlainDevice : public Device {
 public:
  struct Toast {
    std::string message;
    ToastLength length;
  };

  std::string PersistentDataPath() override;
  std::string DeviceId() override { return "00000000-0000-4000-8000-000000000000"; }
  int SystemMemoryMb() override;
  std::string PackageId() override { return device::kPackageId; }
  std::string Model() override { return "desktop"; }
  std::string OperatingSystem() override;
  void OpenUrl(std::string_view) override {}
  void SetClipboard(std::string_view text) override { clipboard_ = std::string(text); }
  std::string Clipboard() override { return clipboard_; }
  void SetKeepAwake(bool) override {}

  // Dialogs stack up; the last one shown is on top.
  void ShowDialog(Dialog dialog, DialogAnswer answer) override;
  void DismissDialog() override;
  void ShowToast(std::string_view message, ToastLength length) override {
    toasts_.push_back({std::string(message), length});
  }

  // The dialogs on screen, bottom first.
  std::vector<Dialog> OpenDialogs() const;
  // Presses a button of the topmost dialog: it closes, then answers with the
  // button's name. False, and nothing happens, when the top dialog has no such button.
  bool Press(std::string_view button);
  const std::vector<Toast>& Toasts() const { return toasts_; }

 private:
  struct Open {
    Dialog dialog;
    DialogAnswer answer;
  };
  std::string clipboard_;
  std::vector<Open> dialogs_;
  std::vector<Toast> toasts_;
};

}  // namespace engine
