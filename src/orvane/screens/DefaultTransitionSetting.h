#pragma once
// The screens' settings asset, found by its type name: the default transitions
// of each kind of screen, the backdrop behind popups, the loader of screen
// templates, and the switches of the interaction lock and of clean-up.

#include <memory>

#include "orvane/core/ScriptableSettings.h"
#include "orvane/screens/PopupBackdrop.h"
#include "orvane/screens/Transitions.h"
#include "orvane/screens/loader/AssetLoaderObjects.h"

namespace Orvane::UI {

// The loader types under the names the screens use, since containers and the
// settings have a member named AssetLoader.
using IAssetLoader = AssetLoader::IAssetLoader;
using AssetLoaderObject = AssetLoader::AssetLoaderObject;
using ResourcesAssetLoaderObject = AssetLoader::ResourcesAssetLoaderObject;

class DefaultTransitionSetting final : public ScriptableSettings<DefaultTransitionSetting> {
 public:
  // The configured assets themselves, or null: callers copy them for each use.
  static UITransitionAnimationSO* GetDefaultPageTransition(bool push, bool enter);
  static UITransitionAnimationSO* GetDefaultPopupTransition(bool enter);
  static UITransitionAnimationSO* GetDefaultSheetTransition(bool enter);

  // The configured backdrop, else the resource "DefaultPopupBackdrop" (looked for
  // again at each call until it is found); null when neither exists.
  static PopupBackdrop* PopupBackdropTemplate();
  // The configured loader, else a resources loader made on first need.
  static IAssetLoader& AssetLoader();

  // A copy of the configured asset, else a simple transition made now (of no length).
  static std::shared_ptr<UITransitionAnimationSO> SheetEnterAnim();
  static std::shared_ptr<UITransitionAnimationSO> SheetExitAnim();
  static std::shared_ptr<UITransitionAnimationSO> PagePushEnterAnim();
  static std::shared_ptr<UITransitionAnimationSO> PagePushExitAnim();
  static std::shared_ptr<UITransitionAnimationSO> PagePopEnterAnim();
  static std::shared_ptr<UITransitionAnimationSO> PagePopExitAnim();
  static std::shared_ptr<UITransitionAnimationSO> PopupEnterAnim();
  static std::shared_ptr<UITransitionAnimationSO> PopupExitAnim();
  static std::shared_ptr<UITransitionAnimationSO> PopupBackdropEnter();
  static std::shared_ptr<UITransitionAnimationSO> PopupBackdropExit();

  static bool EnableInteractionInTransition() { return Instance().enableInteractionInTransition; }
  static void SetEnableInteractionInTransition(bool on) { Instance().enableInteractionInTransition = on; }
  static bool ControlInteractionAllContainer() { return Instance().controlInteractionAllContainer; }
  static void SetControlInteractionAllContainer(bool on) { Instance().controlInteractionAllContainer = on; }
  static bool CallCleanupWhenDestroy() { return Instance().callCleanupWhenDestroy; }

  engine::Ref<UITransitionAnimationSO> sheetEnterAnim, sheetExitAnim;
  engine::Ref<UITransitionAnimationSO> pagePushEnterAnim, pagePushExitAnim, pagePopEnterAnim, pagePopExitAnim;
  engine::Ref<UITransitionAnimationSO> popupEnterAnim, popupExitAnim;
  engine::Ref<UITransitionAnimationSO> popupBackdropEnterAnim, popupBackdropExitAnim;
  engine::Ref<PopupBackdrop> popupBackdropTemplate;
  engine::Ref<AssetLoaderObject> assetLoader;
  bool enableInteractionInTransition = false;
  bool controlInteractionAllContainer = true;
  bool callCleanupWhenDestroy = true;

 private:
  std::unique_ptr<ResourcesAssetLoaderObject> _defaultAssetLoader;
  engine::Ref<PopupBackdrop> _defaultPopupBackdrop;

  ENGINE_CLASS(DefaultTransitionSetting, ScriptableSettings<DefaultTransitionSetting>,
               (sheetEnterAnim, sheetExitAnim, pagePushEnterAnim, pagePushExitAnim, pagePopEnterAnim, pagePopExitAnim,
                popupEnterAnim, popupExitAnim, popupBackdropEnterAnim, popupBackdropExitAnim, popupBackdropTemplate,
                assetLoader, enableInteractionInTransition, controlInteractionAllContainer, callCleanupWhenDestroy),
               (), ())
};

}  // namespace Orvane::UI
