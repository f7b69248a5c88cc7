#pragma once
// The system's own message boxes (one, two or three buttons) and toasts. Each
// dialog gets a receiver on a scene object of its own, named after the
// receiver's class, which turns the pressed button into its callback and goes.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Orvane {

using DialogAction = std::function<void()>;

// What the three receivers share: a pressed button runs its action (when set)
// and the receiver's object is destroyed. The buttons' handlers take a std::string
// by value because the native side finds them by name with that signature.
class MobileDialog : public engine::Component {
 protected:
  void Answer(const DialogAction& action);
  // A receiver of type T on a new object named after T, its fields set, shown.
  template <class T>
  static T& Make(const std::function<void(T&)>& fields);

  ENGINE_CLASS_NOFIELDS(MobileDialog, engine::Component)
};

class MobileDialogInfo final : public MobileDialog {
 public:
  DialogAction okAction;
  std::string title, message, ok;
  bool touchOutSide = false;

  static MobileDialogInfo& Create(std::string title, std::string message, std::string ok, bool touchOutSide,
                                  DialogAction okAction);
  // Shows the dialog (again) from the fields.
  void Init();
  void OnOkCallback(std::string) { Answer(okAction); }  // NOLINT(performance-unnecessary-value-param)

  ENGINE_CLASS(MobileDialogInfo, MobileDialog, (Init, OnOkCallback), (), ())
};

class MobileDialogConfirm final : public MobileDialog {
 public:
  DialogAction yesAction, noAction;
  std::string title, message, yes, no;
  bool touchOutSide = false;

  static MobileDialogConfirm& Create(std::string title, std::string message, std::string yes, std::string no,
                                     bool touchOutSide, DialogAction yesAction, DialogAction noAction);
  void Init();
  void OnYesCallback(std::string) { Answer(yesAction); }  // NOLINT(performance-unnecessary-value-param)
  void OnNoCallback(std::string) { Answer(noAction); }    // NOLINT(performance-unnecessary-value-param)

  ENGINE_CLASS(MobileDialogConfirm, MobileDialog, (Init, OnYesCallback, OnNoCallback), (), ())
};

class MobileDialogNeutral final : public MobileDialog {
 public:
  DialogAction acceptAction, neutralAction, declineAction;
  std::string title, message, accept, neutral, decline;
  bool touchOutSide = false;

  static MobileDialogNeutral& Create(std::string title, std::string message, std::string accept, std::string neutral,
                                     std::string decline, bool touchOutSide, DialogAction acceptAction,
                                     DialogAction neutralAction, DialogAction declineAction);
  void Init();
  void OnAcceptCallback(std::string) { Answer(acceptAction); }    // NOLINT(performance-unnecessary-value-param)
  void OnNeutralCallback(std::string) { Answer(neutralAction); }  // NOLINT(performance-unnecessary-value-param)
  void OnDeclineCallback(std::string) { Answer(declineAction); }  // NOLINT(performance-unnecessary-value-param)

  ENGINE_CLASS(MobileDialogNeutral, MobileDialog, (Init, OnAcceptCallback, OnNeutralCallback, OnDeclineCallback), (),
               ())
};

class NativePopup {
 public:
  enum class ToastStyle { Short = 0, Long = 1 };

  NativePopup() = delete;

  static void ShowMessage(std::string title, std::string message, std::string ok, DialogAction okAction,
                          bool touchOutSide);
  static void ShowQuestion(std::string title, std::string message, std::string yes, std::string no,
                           DialogAction yesAction, DialogAction noAction, bool touchOutSide);
  static void ShowNeutral(std::string title, std::string message, std::string accept, std::string neutral,
                          std::string decline, DialogAction acceptAction, DialogAction neutralAction,
                          DialogAction declineAction, bool touchOutSide);
  static void ShowToast(std::string_view message, ToastStyle style);
  // Takes the topmost dialog away; its receiver hears nothing.
  static void DismissCurrentAlert();
};

}  // namespace Orvane
