#pragma once
// What page, popup and sheet containers share: a name to be found by, the canvas
// group through which they take input, the in-transition flag with the
// interaction lock, the loader of templates, and making a screen from a template.

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/core/GameComponent.h"
#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/Held.h"

namespace Orvane::UI {

using TemplateHandle = AssetLoader::AssetLoadHandlePtr<engine::Node>;

// A new identifier: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

class ScreenContainer : public GameComponent {
 public:
  // The name to find the container by; blank for none.
  std::string displayName;

  bool IsInTransition() const { return isInTransition_; }
  // The canvas group's flag, which the interaction lock sets.
  bool Interactable() const;
  void SetInteractable(bool interactable);
  // The container's own loader, else the settings' default.
  IAssetLoader& AssetLoader() const;
  void SetAssetLoader(std::shared_ptr<IAssetLoader> loader);
  void SetAssetLoader(AssetLoaderObject& loader);
  // Starts loading a template through the container's loader.
  TemplateHandle StartLoad(const std::string& key, bool async) const;

  static constexpr const char* kBusyMessage = "Cannot transition because the screen is already in transition.";

 protected:
  ScreenContainer() = default;
  void TakeCanvasGroup();
  // Whether a container that goes away runs its screens' clean-up: the settings'
  // switch, read without failing while the settings themselves are gone.
  static bool CleansUpWhenDestroyed() {
    return DefaultTransitionSetting::IsExist() && DefaultTransitionSetting::CallCleanupWhenDestroy();
  }
  void ThrowIfBusy() const {
    if (isInTransition_) throw engine::InvalidOperationError(kBusyMessage);
  }
  engine::RectTransform& ContainerRect() const;
  // Once the load is done: the screen of `kind` (a kind of TScreen, else
  // InvalidCastError) on a new instance of the template, added when the instance
  // has none, with the load recorded under the id. A failed load fails with its
  // error; an id recorded already destroys the instance and fails with ArgumentError.
  template <class TScreen>
  TScreen& Instantiate(const TemplateHandle& handle, const engine::TypeInfo& kind, const std::string& id);
  // Gives back the load recorded under the id, and destroys the screen's object.
  void Release(const std::string& id, const engine::Ref<engine::Component>& screen);

  std::map<std::string, TemplateHandle> _assetLoadHandles;

  // The in-transition flag and the lock, for one push, pop, show or hide: set when
  // made; cleared and released by hand, or when the routine ends any other way.
  class TransitionScope {
   public:
    explicit TransitionScope(ScreenContainer& container);
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;
    ~TransitionScope();
    void ClearFlag();
    void Release();

   private:
    engine::Ref<ScreenContainer> container_;
    bool flagSet_ = true, locked_ = true;
  };

 private:
  engine::Component& MakeScreen(const TemplateHandle& handle, const engine::TypeInfo& kind, const std::string& id);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::optional<Held<IAssetLoader>> _assetLoader;
  bool isInTransition_ = false;

  ENGINE_CLASS(ScreenContainer, GameComponent, (displayName), (), ())
};

template <class TScreen>
TScreen& ScreenContainer::Instantiate(const TemplateHandle& handle, const engine::TypeInfo& kind,
                                      const std::string& id) {
  if (!kind.IsA(engine::TypeOf<TScreen>()))
    throw engine::InvalidCastError("The kind " + std::string(kind.Name()) + " is no " +
                                   std::string(TScreen::kTypeName) + ".");
  return static_cast<TScreen&>(MakeScreen(handle, kind, id));
}

}  // namespace Orvane::UI
