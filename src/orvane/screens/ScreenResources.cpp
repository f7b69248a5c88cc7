/*
 * Makes the screens' asset types, popup backdrop and settings available to the engine. Install
 * registers the types first, then the function that builds the backdrop, and loads the asset
 * folder last, if the settings are not there yet.
 */
#include "orvane/screens/ScreenResources.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/button/ButtonCallbackData.h"
#include "orvane/scriptable/AssetMenu.h"

namespace Orvane::UI {
namespace {

// The charcoal of the shop's metal, so that what lies behind a popup recedes.
const engine::Color kBackdropColor(0x33 / 255.0f, 0x38 / 255.0f, 0x3D / 255.0f, 0.6f);

// Builds the backdrop in whichever world is current when it is called, as a rectangle with a
// tinted image and the PopupBackdrop component, under a library template.
engine::Node* MakeDefaultBackdrop() {
  engine::World& world = engine::World::Current();
  engine::Node& library = world.CreateTemplate("ScreensLibrary");
  engine::Node& node = engine::Node::Create<engine::RectTransform>(kDefaultPopupBackdrop, &library.GetTransform());
  node.AddComponent<engine::Image>().SetColor(kBackdropColor);
  node.AddComponent<PopupBackdrop>();
  return &node;
}

}  // namespace

void RegisterTypes() {
  AssetMenu::Add<SimpleUITransitionAnimationSO>("Orvane/Misc/Simple UI Transition Asset", "simple_ui_transition_asset");
  AssetMenu::Add<ResourcesAssetLoaderObject>("Orvane/Asset Loader/Resources Asset Loader", "ResourcesAssetLoader");
  AssetMenu::Add<AssetLoader::PreloadedAssetLoaderObject>("Orvane/Asset Loader/Preloaded Asset Loader",
                                                          "PreloadedAssetLoader");
  AssetMenu::Add<AssetLoader::AddressableAssetLoaderObject>("Orvane/Asset Loader/Addressable Asset Loader",
                                                            "AddressableAssetLoader");
  AssetMenu::Add<ScriptableButtonCallbackVariable>("Orvane/Scriptable/Variables/button callback variable",
                                                   "variable_button_callback.asset");
  // The settings type is registered here without a menu entry.
  engine::types::Register<DefaultTransitionSetting>();
}

// A repeated call still registers the types and the backdrop; only the folder load is skipped, and
// then errors is left as it was.
bool Install(const std::string& folder, std::vector<std::string>& errors) {
  RegisterTypes();
  engine::resources::RegisterTemplate(kDefaultPopupBackdrop, MakeDefaultBackdrop);
  // Assets live as long as the process: a second world finds them loaded.
  if (DefaultTransitionSetting::IsExist()) return true;
  return engine::assets::Store().LoadFolder(folder, false, errors);
}

}  // namespace Orvane::UI
