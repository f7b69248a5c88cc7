#include "orvane/core/MobileNative.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Orvane {
namespace {

// Calls the method of that name taking a string on the first component of the
// receiver's object that has one, as the system's message by name does.
void SendMessage(const engine::Ref<engine::Node>& receiver, std::string_view method) {
  engine::Node* node = receiver.TryGet();
  if (!node) return;  // the receiver went first
  for (const auto& component : node->Components())
    if (auto* call = component->GetType().FindMethod<std::string>(method)) return (*call)(*component, std::string());
  engine::log::Errorf("\"{}\" has no method {} for a dialog's answer", node->Name(), method);
}

}  // namespace

void MobileNative::Show(engine::Component& receiver, std::string title, std::string message,
                        std::vector<engine::DialogButton> buttons, bool touchOutSide) {
  engine::device::Get().ShowDialog({std::move(title), std::move(message), std::move(buttons), touchOutSide},
                                   [target = engine::Ref<engine::Node>(receiver.GetNode())](std::string_view button) {
                                     SendMessage(target, button);
                                   });
}

void MobileNative::ShowInfoPopup(engine::Component& receiver, std::string title, std::string message, std::string ok,
                                 bool touchOutSide) {
  Show(receiver, std::move(title), std::move(message), {{"OnOkCallback", std::move(ok)}}, touchOutSide);
}

void MobileNative::ShowDialogConfirm(engine::Component& receiver, std::string title, std::string message,
                                     std::string yes, std::string no, bool touchOutSide) {
  Show(receiver, std::move(title), std::move(message),
       {{"OnYesCallback", std::move(yes)}, {"OnNoCallback", std::move(no)}}, touchOutSide);
}

void MobileNative::ShowDialogNeutral(engine::Component& receiver, std::string title, std::string message,
                                     std::string accept, std::string neutral, std::string decline, bool touchOutSide) {
  Show(receiver, std::move(title), std::move(message),
       {{"OnAcceptCallback", std::move(accept)},
        {"OnNeutralCallback", std::move(neutral)},
        {"OnDeclineCallback", std::move(decline)}},
       touchOutSide);
}

void MobileNative::ShowToast(std::string_view message, int style) {
  engine::device::Get().ShowToast(message, static_cast<engine::ToastLength>(style));
}

void MobileNative::DismissCurrentAlert() { engine::device::Get().DismissDialog(); }

}  // namespace Orvane
