#pragma once
// The bridge to the system's own dialogs and toasts, through the device port.
// A dialog's buttons are named after the receiver's methods: the answer calls the
// pressed button's method, by name, on the receiver that showed the dialog.

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "engine/scene/Component.h"

namespace Orvane {

class MobileNative {
 public:
  MobileNative() = delete;

  static void ShowInfoPopup(engine::Component& receiver, std::string title, std::string message, std::string ok,
                            bool touchOutSide);
  static void ShowDialogConfirm(engine::Component& receiver, std::string title, std::string message, std::string yes,
                                std::string no, bool touchOutSide);
  static void ShowDialogNeutral(engine::Component& receiver, std::string title, std::string message, std::string accept,
                                std::string neutral, std::string decline, bool touchOutSide);
  // 0 short, 1 long.
  static void ShowToast(std::string_view message, int style);
  static void DismissCurrentAlert();

 private:
  static void Show(engine::Component& receiver, std::string title, std::string message,
                   std::vector<engine::DialogButton> buttons, bool touchOutSide);
};

}  // namespace Orvane
