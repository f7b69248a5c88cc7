#pragma once
// The store-name dialog: the first name is free, a later rename takes a rewarded ad.

#include <string>

#include "engine/ui/TextField.h"

namespace game {

class ChangeStoreName : public engine::Component {
 public:
  engine::Ref<engine::TextField> storeNameInput;
  // The free confirm, and the confirm by a rewarded ad.
  engine::Ref<engine::Node> confirmNormal, confirmRW;
  // A hint shown when the first name is confirmed by the field itself.
  engine::Ref<engine::Node> tutorial;

  void Confirm(bool isRw);
  void ChangeName();
  // Names the store after the input and fades the dialog out.
  void Close();
  // The dialog's cross: fades out and leaves the name as it was.
  void Dismiss();

  // The dialog was closed without naming the store.
  engine::Event<> dismissed;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  // False, with a notice, when nothing is typed.
  bool HasName() const;
  void FadeOut();
  void ConfirmFree() { Confirm(false); }

  ENGINE_CLASS(ChangeStoreName, engine::Component,
               (storeNameInput, confirmNormal, confirmRW, tutorial, Confirm, ChangeName, Close, Dismiss), (), ())
};

// The store's name as the player sees it: the default in the player's language
// until the store is named, and then the name exactly as typed.
std::string ShownStoreName();

}  // namespace game
