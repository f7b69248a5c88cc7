#include "orvane/core/NativePopup.h"

#include "engine/scene/World.h"
#include "orvane/core/MobileNative.h"

namespace Orvane {

void MobileDialog::Answer(const DialogAction& action) {
  if (action) action();
  GetWorld().Destroy(GetNode());
}

template <class T>
T& MobileDialog::Make(const std::function<void(T&)>& fields) {
  T& receiver = engine::Node::Create(std::string(T::kTypeName)).template AddComponent<T>(fields);
  receiver.Init();
  return receiver;
}

MobileDialogInfo& MobileDialogInfo::Create(std::string title, std::string message, std::string ok, bool touchOutSide,
                                           DialogAction okAction) {
  return Make<MobileDialogInfo>([&](MobileDialogInfo& d) {
    d.title = std::move(title);
    d.message = std::move(message);
    d.ok = std::move(ok);
    d.touchOutSide = touchOutSide;
    d.okAction = std::move(okAction);
  });
}

void MobileDialogInfo::Init() { MobileNative::ShowInfoPopup(*this, title, message, ok, touchOutSide); }

MobileDialogConfirm& MobileDialogConfirm::Create(std::string title, std::string message, std::string yes,
                                                 std::string no, bool touchOutSide, DialogAction yesAction,
                                                 DialogAction noAction) {
  return Make<MobileDialogConfirm>([&](MobileDialogConfirm& d) {
    d.title = std::move(title);
    d.message = std::move(message);
    d.yes = std::move(yes);
    d.no = std::move(no);
    d.touchOutSide = touchOutSide;
    d.yesAction = std::move(yesAction);
    d.noAction = std::move(noAction);
  });
}

void MobileDialogConfirm::Init() { MobileNative::ShowDialogConfirm(*this, title, message, yes, no, touchOutSide); }

MobileDialogNeutral& MobileDialogNeutral::Create(std::string title, std::string message, std::string accept,
                                                 std::string neutral, std::string decline, bool touchOutSide,
                                                 DialogAction acceptAction, DialogAction neutralAction,
                                                 DialogAction declineAction) {
  return Make<MobileDialogNeutral>([&](MobileDialogNeutral& d) {
    d.title = std::move(title);
    d.message = std::move(message);
    d.accept = std::move(accept);
    d.neutral = std::move(neutral);
    d.decline = std::move(decline);
    d.touchOutSide = touchOutSide;
    d.acceptAction = std::move(acceptAction);
    d.neutralAction = std::move(neutralAction);
    d.declineAction = std::move(declineAction);
  });
}

void MobileDialogNeutral::Init() {
  MobileNative::ShowDialogNeutral(*this, title, message, accept, neutral, decline, touchOutSide);
}

void NativePopup::ShowMessage(std::string title, std::string message, std::string ok, DialogAction okAction,
                              bool touchOutSide) {
  MobileDialogInfo::Create(std::move(title), std::move(message), std::move(ok), touchOutSide, std::move(okAction));
}

void NativePopup::ShowQuestion(std::string title, std::string message, std::string yes, std::string no,
                               DialogAction yesAction, DialogAction noAction, bool touchOutSide) {
  MobileDialogConfirm::Create(std::move(title), std::move(message), std::move(yes), std::move(no), touchOutSide,
                              std::move(yesAction), std::move(noAction));
}

void NativePopup::ShowNeutral(std::string title, std::string message, std::string accept, std::string neutral,
                              std::string decline, DialogAction acceptAction, DialogAction neutralAction,
                              DialogAction declineAction, bool touchOutSide) {
  MobileDialogNeutral::Create(std::move(title), std::move(message), std::move(accept), std::move(neutral),
                              std::move(decline), touchOutSide, std::move(acceptAction), std::move(neutralAction),
                              std::move(declineAction));
}

void NativePopup::ShowToast(std::string_view message, ToastStyle style) {
  MobileNative::ShowToast(message, static_cast<int>(style));
}

void NativePopup::DismissCurrentAlert() { MobileNative::DismissCurrentAlert(); }

}  // namespace Orvane
