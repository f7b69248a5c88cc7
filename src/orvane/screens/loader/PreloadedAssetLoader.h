#pragma once
// Loads objects from a table filled ahead of use, at once in both forms.
// Releasing does nothing: the table keeps its objects.

#include <map>
#include <string>

#include "orvane/screens/loader/IAssetLoader.h"

namespace engine {
class Node;
class Asset;
}  // namespace engine

namespace Orvane::AssetLoader {

class PreloadedAssetLoader final : public IAssetLoader {
 public:
  using ObjectTable = std::map<std::string, engine::Ref<engine::Object>, std::less<>>;

  void Release(const AssetLoadHandleBase&) override {}
  int NextControlId() override { return _nextControlId++; }
  void Fill(int controlId, std::string_view key, bool async, std::shared_ptr<IAssetLoadHandleSetter> handle) override;

  // Adds a template or an asset under its own name; a name already taken fails
  // with InvalidOperationError.
  void AddObject(engine::Node& node);
  void AddObject(engine::Asset& asset);
  ObjectTable& PreloadedObjects() { return preloadedObjects_; }

 private:
  void Add(const std::string& name, engine::Object& object);

  int _nextControlId = 0;
  ObjectTable preloadedObjects_;
};

}  // namespace Orvane::AssetLoader
