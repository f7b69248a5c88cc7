#include "orvane/screens/loader/AssetLoaderObjects.h"

#include "engine/scene/Node.h"

namespace Orvane::AssetLoader {

std::string KeyAssetPair::GetKey() const {
  if (keySource != KeySourceType::AssetName) return key;
  engine::Object* object = asset.TryGet();
  if (auto* node = dynamic_cast<engine::Node*>(object)) return node->Name();
  if (auto* named = dynamic_cast<engine::Asset*>(object)) return named->Name();
  return {};
}

void PreloadedAssetLoaderObject::Enable() {
  auto& table = _loader.PreloadedObjects();
  for (const KeyAssetPair& pair : preloadedObjects) {
    std::string key = pair.GetKey();
    if (!key.empty()) table.emplace(std::move(key), pair.asset);
  }
}

}  // namespace Orvane::AssetLoader
