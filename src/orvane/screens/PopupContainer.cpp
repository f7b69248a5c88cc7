/*
 * Keeps the popup stack's records and starts its pushes and pops. The public calls wrap a push or
 * pop routine in a handle, and those routines use the helpers here to make backdrops, pick the
 * popups to remove, play their exits and release them. The ordered ids give the stack from bottom
 * to top, the map finds a popup by its id, and a backdrop belongs to the popup at the same index.
 */
#include "orvane/screens/PopupContainer.h"

#include "engine/scene/World.h"

namespace Orvane::UI {

void PopupContainer::Created() {
  Join();
  PopupBackdrop* own = overridePopupTemplate.TryGet();
  _backdropTemplate = own ? own : DefaultTransitionSetting::PopupBackdropTemplate();
}

void PopupContainer::Destroyed() {
  bool cleanup = CleansUpWhenDestroyed();
  for (const std::string& id : _orderedPopupIds) {
    engine::Ref<Popup> popup = _popups[id];
    // Cleanup is started but not waited for, as the container is going away; it has to start
    // before the release below.
    if (cleanup && popup) popup->BeforeReleaseAndForget();
    ScreenContainer::Release(id, popup);
  }
  _assetLoadHandles.clear();
  _orderedPopupIds.clear();
  Leave();
}

AsyncProcessHandlePtr PopupContainer::Push(std::string resourceKey, bool playAnimation,
                                           std::optional<std::string> popupId, bool loadAsync, OnLoad onLoad) {
  return Push(engine::TypeOf<Popup>(), std::move(resourceKey), playAnimation, std::move(popupId), loadAsync,
              std::move(onLoad));
}

AsyncProcessHandlePtr PopupContainer::Push(const engine::TypeInfo& popupType, std::string resourceKey,
                                           bool playAnimation, std::optional<std::string> popupId, bool loadAsync,
                                           OnLoad onLoad) {
  // The routine keeps the address of popupType, so that object must live until the push has ended.
  // The key, id and callback are moved in and need no such care.
  return ScreenRoutines::Start(*this, PushRoutine(&popupType, std::move(resourceKey), playAnimation, std::move(popupId),
                                                  loadAsync, std::move(onLoad)));
}

AsyncProcessHandlePtr PopupContainer::Pop(bool playAnimation, int popCount) {
  return ScreenRoutines::Start(*this, PopRoutine(playAnimation, popCount));
}

AsyncProcessHandlePtr PopupContainer::Pop(bool playAnimation, std::string_view destinationPopupId) {
  // The count is worked out before a routine starts. In a stack A, B, C with destination A it is
  // 2, for C and B.
  return Pop(playAnimation, CountAbove(_orderedPopupIds, destinationPopupId, "popup"));
}

PopupBackdrop& PopupContainer::MakeBackdrop() {
  const PopupBackdrop* made = _backdropTemplate.TryGet();
  if (!made) throw engine::ArgumentError("The Object you want to instantiate is null.");
  PopupBackdrop& backdrop = engine::World::Current().Instantiate(*made);
  // Added at the end, before the popup itself is recorded: with two popups on the stack, the new
  // backdrop takes index 2, which the popup's id takes later.
  backdrops_.emplace_back(backdrop);
  backdrop.Setup(ContainerRect());
  return backdrop;
}

Popup* PopupContainer::TopPopup() const {
  return _orderedPopupIds.empty() ? nullptr : _popups.at(_orderedPopupIds.back()).TryGet();
}

std::vector<PopupContainer::Popped> PopupContainer::TopPopups(int count) const {
  std::vector<Popped> popped;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    // Needs a count no larger than the stack, or the unsigned index wraps; PopRoutine checks this
    // first. With A, B, C and a count of 2, the index is 2, then 1, giving C, B.
    size_t at = _orderedPopupIds.size() - 1 - i;
    const std::string& id = _orderedPopupIds[at];
    popped.push_back({id, _popups.at(id), at < backdrops_.size() ? backdrops_[at] : nullptr});
  }
  return popped;
}

std::vector<AsyncProcessHandlePtr> PopupContainer::PlayExits(const std::vector<Popped>& popped, Popup* enter,
                                                             bool playAnimation) {
  std::vector<AsyncProcessHandlePtr> steps;
  for (size_t i = popped.size(); i-- > 0;) {
    // For popped C, B and returning A, B exits towards C first, then C towards A. The partner of C
    // is null when the pop empties the stack.
    Popup* partner = i == 0 ? enter : popped[i - 1].popup.TryGet();
    steps.push_back(popped[i].popup->Exit(false, playAnimation, partner));
    if (PopupBackdrop* backdrop = popped[i].backdrop.TryGet()) steps.push_back(backdrop->Exit(playAnimation));
  }
  return steps;
}

void PopupContainer::Release(const Popped& popped) {
  ScreenContainer::Release(popped.id, popped.popup);
  DropBackdrop(popped.backdrop);
}

void PopupContainer::DropBackdrop(const engine::Ref<PopupBackdrop>& backdrop) {
  // The argument must not be an element of backdrops_ itself, since erasing shifts the elements
  // while comparing against it. Callers pass their own copies.
  std::erase(backdrops_, backdrop);
  if (PopupBackdrop* alive = backdrop.TryGet()) engine::Destroy(alive->GetNode());
}

}  // namespace Orvane::UI
