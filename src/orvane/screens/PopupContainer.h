#pragma once
// A stack of popups in front of the screens behind it, each over a backdrop of
// its own. A push puts a popup on top; a pop takes one or more off, or all above
// a given one. Popups that leave the stack are destroyed and their templates
// released. One push or pop runs at a time.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "orvane/screens/ContainerOf.h"
#include "orvane/screens/Popup.h"
#include "orvane/screens/PopupBackdrop.h"

namespace Orvane::UI {

class PopupContainer;
using PopupStack = StackContainer<PopupContainer, IPopupContainerCallbackReceiver>;

class PopupContainer final : public PopupStack {
 public:
  // Called with the popup id and the popup before the popup is placed and initialised.
  using OnLoad = std::function<void(const std::string& popupId, Popup& popup)>;

  // This container's backdrop template; when empty, the settings' default.
  engine::Ref<PopupBackdrop> overridePopupTemplate;

  // A popup of the kind Popup. Without a popup id the popup gets a new GUID.
  AsyncProcessHandlePtr Push(std::string resourceKey, bool playAnimation, std::optional<std::string> popupId = {},
                             bool loadAsync = true, OnLoad onLoad = {});
  // A popup of the given kind, which must be a kind of Popup (else the push fails
  // with InvalidCastError).
  AsyncProcessHandlePtr Push(const engine::TypeInfo& popupType, std::string resourceKey, bool playAnimation,
                             std::optional<std::string> popupId = {}, bool loadAsync = true, OnLoad onLoad = {});
  template <class TPopup>
    requires std::is_base_of_v<Popup, TPopup>
  AsyncProcessHandlePtr Push(std::string resourceKey, bool playAnimation, std::optional<std::string> popupId = {},
                             bool loadAsync = true, std::function<void(const std::string&, TPopup&)> onLoad = {}) {
    OnLoad typed;
    if (onLoad) typed = [onLoad](const std::string& id, Popup& popup) { onLoad(id, static_cast<TPopup&>(popup)); };
    return Push(engine::TypeOf<TPopup>(), std::move(resourceKey), playAnimation, std::move(popupId), loadAsync,
                std::move(typed));
  }
  // Takes `popCount` popups off the top; a count of 0 or less fails at once.
  AsyncProcessHandlePtr Pop(bool playAnimation, int popCount = 1);
  // Takes every popup above the one of that id; an id not in the stack fails here.
  AsyncProcessHandlePtr Pop(bool playAnimation, std::string_view destinationPopupId);

  // The stack, bottom first, and one backdrop for each popup in the same order.
  const std::vector<std::string>& OrderedPopupIds() const { return _orderedPopupIds; }
  const std::map<std::string, engine::Ref<Popup>>& Popups() const { return _popups; }
  const std::vector<engine::Ref<PopupBackdrop>>& Backdrops() const { return backdrops_; }

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  // The popups a pop takes off, top first, with their backdrops.
  struct Popped {
    std::string id;
    engine::Ref<Popup> popup;
    engine::Ref<PopupBackdrop> backdrop;
  };

  engine::Routine PushRoutine(const engine::TypeInfo* kind, std::string key, bool playAnimation,
                              std::optional<std::string> popupId, bool loadAsync, OnLoad onLoad);
  engine::Routine PopRoutine(bool playAnimation, int popCount);
  PopupBackdrop& MakeBackdrop();
  std::vector<Popped> TopPopups(int count) const;
  // Every popped popup's exit and its backdrop's, from the lowest up, each aimed at
  // the popup above it (the top one at the popup that comes back).
  std::vector<AsyncProcessHandlePtr> PlayExits(const std::vector<Popped>& popped, Popup* enter, bool playAnimation);
  void Release(const Popped& popped);
  void DropBackdrop(const engine::Ref<PopupBackdrop>& backdrop);
  Popup* TopPopup() const;

  std::map<std::string, engine::Ref<Popup>> _popups;
  std::vector<std::string> _orderedPopupIds;
  engine::Ref<PopupBackdrop> _backdropTemplate;
  std::vector<engine::Ref<PopupBackdrop>> backdrops_;

  ENGINE_CLASS(PopupContainer, PopupStack, (overridePopupTemplate), (), ())
};

}  // namespace Orvane::UI
