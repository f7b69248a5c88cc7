#pragma once
// Loaders as data assets, so that settings and containers can name one: each
// owns its loader and forwards every call to it.

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "orvane/screens/loader/AddressableAssetLoader.h"
#include "orvane/screens/loader/PreloadedAssetLoader.h"
#include "orvane/screens/loader/ResourcesAssetLoader.h"

namespace Orvane::AssetLoader {

class AssetLoaderObject : public engine::Asset, public IAssetLoader {
 protected:
  AssetLoaderObject() = default;
  ENGINE_CLASS_NOFIELDS(AssetLoaderObject, engine::Asset)
};

// The forwarding that the three forms share.
template <class TLoader>
class LoaderObject : public AssetLoaderObject {
 public:
  using EngineBase = AssetLoaderObject;
  static constexpr std::string_view kTypeName = "LoaderObject";

  void Release(const AssetLoadHandleBase& handle) override { _loader.Release(handle); }
  int NextControlId() override { return _loader.NextControlId(); }
  void Fill(int controlId, std::string_view key, bool async, std::shared_ptr<IAssetLoadHandleSetter> handle) override {
    _loader.Fill(controlId, key, async, std::move(handle));
  }

 protected:
  LoaderObject() = default;
  TLoader _loader;

 private:
  BOOST_DESCRIBE_CLASS(LoaderObject, (AssetLoaderObject), (), (), ())
};

class ResourcesAssetLoaderObject final : public LoaderObject<ResourcesAssetLoader> {
  ENGINE_CLASS_NOFIELDS(ResourcesAssetLoaderObject, LoaderObject<ResourcesAssetLoader>)
};

class AddressableAssetLoaderObject final : public LoaderObject<AddressableAssetLoader> {
  ENGINE_CLASS_NOFIELDS(AddressableAssetLoaderObject, LoaderObject<AddressableAssetLoader>)
};

enum class KeySourceType : int32_t { InputField = 0, AssetName = 1 };

struct KeyAssetPair {
  KeySourceType keySource = KeySourceType::InputField;
  std::string key;
  engine::Ref<engine::Object> asset;

  KeySourceType KeySource() const { return keySource; }
  engine::Object* Asset() const { return asset.TryGet(); }
  // The asset's own name with AssetName (empty without an asset), else `key`.
  std::string GetKey() const;
  void SetKey(std::string value) { key = std::move(value); }
};
BOOST_DESCRIBE_STRUCT(KeyAssetPair, (), (keySource, key, asset))

class PreloadedAssetLoaderObject final : public LoaderObject<PreloadedAssetLoader> {
 public:
  std::vector<KeyAssetPair> preloadedObjects;

  // Fills the table from the list: empty keys are skipped, and the first pair of a key wins.
  void Enable();
  void Disable() { _loader.PreloadedObjects().clear(); }
  PreloadedAssetLoader& Loader() { return _loader; }

 protected:
  void Loaded() override { Enable(); }

  ENGINE_CLASS(PreloadedAssetLoaderObject, LoaderObject<PreloadedAssetLoader>, (preloadedObjects), (), ())
};

}  // namespace Orvane::AssetLoader
