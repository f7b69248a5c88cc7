#include "orvane/screens/loader/ResourcesAssetLoader.h"

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/World.h"

namespace Orvane::AssetLoader {

void ResourcesAssetLoader::Fill(int, std::string_view key, bool async, std::shared_ptr<IAssetLoadHandleSetter> handle) {
  if (!async) return CompleteNow(*handle, key, engine::resources::Load(key));
  // The request's progress: nothing until the asset is there.
  auto progress = std::make_shared<float>(0.0f);
  handle->SetPercentCompleteFunc([progress] { return *progress; });
  engine::World::Current().Post([handle, progress, name = std::string(key)] {
    *progress = 1;
    CompleteNow(*handle, name, engine::resources::Load(name));
  });
}

}  // namespace Orvane::AssetLoader
