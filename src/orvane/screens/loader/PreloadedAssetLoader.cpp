#include "orvane/screens/loader/PreloadedAssetLoader.h"

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace Orvane::AssetLoader {

void PreloadedAssetLoader::Fill(int, std::string_view key, bool, std::shared_ptr<IAssetLoadHandleSetter> handle) {
  auto it = preloadedObjects_.find(key);
  CompleteNow(*handle, key, it == preloadedObjects_.end() ? nullptr : it->second.TryGet());
}

void PreloadedAssetLoader::AddObject(engine::Node& node) { Add(node.Name(), node); }

void PreloadedAssetLoader::AddObject(engine::Asset& asset) { Add(asset.Name(), asset); }

void PreloadedAssetLoader::Add(const std::string& name, engine::Object& object) {
  if (!preloadedObjects_.emplace(name, engine::Ref<engine::Object>(object)).second)
    throw engine::InvalidOperationError("An item with the same key has already been added. Key: " + name);
}

}  // namespace Orvane::AssetLoader
