/*
 * Answers which transition, backdrop and asset loader the screens get, with whatever the settings
 * instance has configured coming first. The GetDefault members hand out the configured asset
 * itself and may give null, while the Anim members and the two for the backdrop's transitions go
 * through CopyOr, which copies the asset or makes a simple one. The backdrop template and the
 * loader fall back to a default cached in the instance, so asking for them can change its state.
 */
#include "orvane/screens/DefaultTransitionSetting.h"

#include "engine/scene/Node.h"
#include "orvane/screens/ScreenResources.h"

namespace Orvane::UI {
namespace {

using Field = engine::Ref<UITransitionAnimationSO> DefaultTransitionSetting::*;

// Takes a pointer to member, so one body serves each animation setting. The caller builds `made`
// in either case, but it is used only when the field is empty.
std::shared_ptr<UITransitionAnimationSO> CopyOr(Field field, const SimpleTransitionParams& made) {
  if (UITransitionAnimationSO* configured = (DefaultTransitionSetting::Instance().*field).TryGet())
    return configured->Copy();
  return SimpleUITransitionAnimationSO::CreateInstance(made);
}

using engine::Ease;
using engine::Vec3;
// Popups grow from this scale on entering and shrink to it on leaving.
constexpr float kPopupScale = 0.3f;

}  // namespace

UITransitionAnimationSO* DefaultTransitionSetting::GetDefaultPageTransition(bool push, bool enter) {
  const DefaultTransitionSetting& s = Instance();
  // For example, push false and enter true, a page coming back after a pop, gives
  // pagePopEnterAnim.
  if (push) return (enter ? s.pagePushEnterAnim : s.pagePushExitAnim).TryGet();
  return (enter ? s.pagePopEnterAnim : s.pagePopExitAnim).TryGet();
}

UITransitionAnimationSO* DefaultTransitionSetting::GetDefaultPopupTransition(bool enter) {
  return (enter ? Instance().popupEnterAnim : Instance().popupExitAnim).TryGet();
}

UITransitionAnimationSO* DefaultTransitionSetting::GetDefaultSheetTransition(bool enter) {
  return (enter ? Instance().sheetEnterAnim : Instance().sheetExitAnim).TryGet();
}

PopupBackdrop* DefaultTransitionSetting::PopupBackdropTemplate() {
  DefaultTransitionSetting& s = Instance();
  // Checked before the cache at each call, so a backdrop configured later wins over a default
  // already loaded.
  if (PopupBackdrop* configured = s.popupBackdropTemplate.TryGet()) return configured;
  if (!s._defaultPopupBackdrop)
    if (auto* node = engine::resources::Load<engine::Node>(kDefaultPopupBackdrop))
      s._defaultPopupBackdrop = node->GetComponent<PopupBackdrop>();
  return s._defaultPopupBackdrop.TryGet();
}

IAssetLoader& DefaultTransitionSetting::AssetLoader() {
  DefaultTransitionSetting& s = Instance();
  if (AssetLoaderObject* configured = s.assetLoader.TryGet()) return *configured;
  // Made once and then owned by the settings, so the returned reference outlives the call.
  if (!s._defaultAssetLoader) s._defaultAssetLoader = std::make_unique<ResourcesAssetLoaderObject>();
  return *s._defaultAssetLoader;
}

std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::SheetEnterAnim() {
  return CopyOr(&DefaultTransitionSetting::sheetEnterAnim, {.easeType = Ease::Linear, .beforeAlpha = 0});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::SheetExitAnim() {
  return CopyOr(&DefaultTransitionSetting::sheetExitAnim, {.easeType = Ease::Linear, .afterAlpha = 0});
}
// Push and pop mirror each other: on a push the new page comes from the right while the old one
// leaves to the left, and a pop runs both the other way. Change the four together, or the two
// pages of a swap no longer move in the same direction.
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PagePushEnterAnim() {
  return CopyOr(&DefaultTransitionSetting::pagePushEnterAnim,
                {.beforeAlignment = Alignment::Right, .afterAlignment = Alignment::Center});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PagePushExitAnim() {
  return CopyOr(&DefaultTransitionSetting::pagePushExitAnim,
                {.beforeAlignment = Alignment::Center, .afterAlignment = Alignment::Left});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PagePopEnterAnim() {
  return CopyOr(&DefaultTransitionSetting::pagePopEnterAnim,
                {.beforeAlignment = Alignment::Left, .afterAlignment = Alignment::Center});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PagePopExitAnim() {
  return CopyOr(&DefaultTransitionSetting::pagePopExitAnim,
                {.beforeAlignment = Alignment::Center, .afterAlignment = Alignment::Right});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PopupEnterAnim() {
  return CopyOr(&DefaultTransitionSetting::popupEnterAnim, {.beforeScale = Vec3(kPopupScale), .beforeAlpha = 0});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PopupExitAnim() {
  return CopyOr(&DefaultTransitionSetting::popupExitAnim, {.afterScale = Vec3(kPopupScale), .afterAlpha = 0});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PopupBackdropEnter() {
  return CopyOr(&DefaultTransitionSetting::popupBackdropEnterAnim, {.easeType = Ease::Linear, .beforeAlpha = 0});
}
std::shared_ptr<UITransitionAnimationSO> DefaultTransitionSetting::PopupBackdropExit() {
  return CopyOr(&DefaultTransitionSetting::popupBackdropExitAnim, {.easeType = Ease::Linear, .afterAlpha = 1});
}

}  // namespace Orvane::UI
