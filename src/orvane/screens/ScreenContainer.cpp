/*
 * Carries a screen from template to instance and back for the containers built on it. A load begun
 * by StartLoad goes, once it has ended, to MakeScreen, which records its handle under the screen's
 * id; Release later looks the handle up by that id to give the load back, and destroys the node.
 * TransitionScope marks the container busy and locks interaction for one transition.
 */
#include "orvane/screens/ScreenContainer.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "orvane/core/SceneHelpers.h"
#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/InteractionLock.h"

namespace Orvane::UI {

std::string NewGuid() {
  engine::Random& random = engine::Random::Shared();
  uint64_t high = random.NextU64(), low = random.NextU64();
  // Version 4, variant 1, as random identifiers are written.
  high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
  // Together with the step above this fixes two digits: a high of 0x0123456789ABCDEF becomes
  // 0x0123456789AB4DEF and prints as 01234567-89ab-4def, and the fourth group starts with 8, 9, a
  // or b.
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFFull);
}

bool ScreenContainer::Interactable() const { return _canvasGroup->Interactable(); }

void ScreenContainer::SetInteractable(bool interactable) { _canvasGroup->SetInteractable(interactable); }

IAssetLoader& ScreenContainer::AssetLoader() const {
  // A held loader can give null, and then the default serves as if none had been set.
  if (_assetLoader)
    if (IAssetLoader* own = _assetLoader->Get()) return *own;
  return DefaultTransitionSetting::AssetLoader();
}

void ScreenContainer::SetAssetLoader(std::shared_ptr<IAssetLoader> loader) {
  _assetLoader = loader ? std::optional(Held<IAssetLoader>::Shared(std::move(loader))) : std::nullopt;
}

void ScreenContainer::SetAssetLoader(AssetLoaderObject& loader) { _assetLoader = Held<IAssetLoader>::Object(loader); }

// Must run before Interactable or SetInteractable, which use the group unchecked.
void ScreenContainer::TakeCanvasGroup() { _canvasGroup = &C::GetOrAddComponent<engine::CanvasGroup>(*this); }

TemplateHandle ScreenContainer::StartLoad(const std::string& key, bool async) const {
  IAssetLoader& loader = AssetLoader();
  return async ? loader.LoadAsync<engine::Node>(key) : loader.Load<engine::Node>(key);
}

engine::RectTransform& ScreenContainer::ContainerRect() const {
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (!rect) throw engine::InvalidCastError("Unable to cast object of type 'Transform' to type 'RectTransform'.");
  return *rect;
}

engine::Component& ScreenContainer::MakeScreen(const TemplateHandle& handle, const engine::TypeInfo& kind,
                                               const std::string& id) {
  if (handle->Status() == AssetLoader::AssetLoadStatus::Failed) std::rethrow_exception(handle->OperationException());
  engine::Node& instance = engine::World::Current().Instantiate(*handle->Result());
  // emplace leaves an existing entry alone, so the screen that already has this id keeps its load.
  if (!_assetLoadHandles.emplace(id, handle).second) {
    engine::Destroy(instance);
    throw engine::ArgumentError("An item with the same key has already been added. Key: " + id);
  }
  for (const auto& component : instance.Components())
    if (component->GetType().IsA(kind)) return *component;
  return instance.AddComponent(kind);
}

void ScreenContainer::Release(const std::string& id, const engine::Ref<engine::Component>& screen) {
  if (auto it = _assetLoadHandles.find(id); it != _assetLoadHandles.end()) {
    TemplateHandle handle = std::move(it->second);
    // The entry leaves the map before the loader is called, so a second call with the same id
    // gives no load back twice.
    _assetLoadHandles.erase(it);
    AssetLoader().Release(*handle);
  }
  if (engine::Component* alive = screen.TryGet()) engine::Destroy(alive->GetNode());
}

ScreenContainer::TransitionScope::TransitionScope(ScreenContainer& container) : container_(container) {
  container.isInTransition_ = true;
  InteractionLock::Apply(container);
}

ScreenContainer::TransitionScope::~TransitionScope() {
  if (!container_) return;
  ClearFlag();
  Release();
}

void ScreenContainer::TransitionScope::ClearFlag() {
  // The exchange lets the flag be cleared once only: after a call by hand the destructor finds
  // nothing left to do here.
  if (std::exchange(flagSet_, false)) container_->isInTransition_ = false;
}

void ScreenContainer::TransitionScope::Release() {
  if (std::exchange(locked_, false)) InteractionLock::Release(*container_);
}

}  // namespace Orvane::UI
