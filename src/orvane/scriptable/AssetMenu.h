#pragma once
// The create-asset menu of the framework's data assets: each asset type with the
// menu path it is offered under and the file name a new one gets. The asset tool
// lists these and writes a new default asset of the chosen type as JSON.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Asset.h"

namespace Orvane {

struct AssetMenuEntry {
  std::string menuPath;  // "Orvane/Scriptable/Variables/bool"
  std::string fileName;  // "variable_bool.asset"
  const engine::TypeInfo* type = nullptr;
};

class AssetMenu {
 public:
  AssetMenu() = delete;

  // Registers T with the engine's types by name and offers it under `menuPath`.
  template <class T>
  static void Add(std::string_view menuPath, std::string_view fileName) {
    engine::types::Register<T>();
    Add(AssetMenuEntry{std::string(menuPath), std::string(fileName), &engine::TypeOf<T>()});
  }
  // An entry of a path already offered replaces it, so registering twice changes nothing.
  static void Add(AssetMenuEntry entry);

  // In the order they were added.
  static const std::vector<AssetMenuEntry>& Entries();
  // Null when no entry stands under that path.
  static const AssetMenuEntry* Find(std::string_view menuPath);

  // A document {"assets": [...]} holding one new asset of the entry's type,
  // named `name`, every field at the value a new asset has.
  static engine::Json NewDocument(const AssetMenuEntry& entry, std::string_view name);
};

}  // namespace Orvane
