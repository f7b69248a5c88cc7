#pragma once
// Data assets: engine objects known by type and name, authored as JSON and
// loaded at start-up. They live as long as the process, across scene loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

class Node;

class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 protected:
  friend class AssetStore;
  // After the asset's fields are read (a data asset initialises when loaded).
  virtual void Loaded() {}

 private:
  std::string name_;
  ENGINE_CLASS(Asset, Object, (), (), ())
};

constexpr bool EngineTypeJson(const Asset*) { return true; }

class AssetStore {
 public:
  // Takes an asset made in code.
  template <class T>
  T& Add(std::unique_ptr<T> asset, std::string name) {
    T& ref = *asset;
    asset->SetName(std::move(name));
    assets_.push_back(std::move(asset));
    return ref;
  }
  template <class T>
  T& Create(std::string name) {
    return Add(std::make_unique<T>(), std::move(name));
  }
  // The asset of that type (or a subtype) and name; null when none.
  Asset* Find(const TypeInfo& type, std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return static_cast<T*>(Find(TypeOf<T>(), name));
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (const auto& a : assets_)
      if (a->GetType().IsA(TypeOf<T>())) out.push_back(static_cast<T*>(a.get()));
    return out;
  }

  // Loads a document { "assets": [ { "type": "...", "name": "...", ...fields } ] }:
  // first every asset is made, then all fields are read, so references between them resolve.
  // An asset with a field of its own named type names its asset type under "assetType".
  // Problems are named by file and key in `errors`; returns whether there were none.
  bool LoadDocument(const Json& document, const std::string& file, bool strict, std::vector<std::string>& errors);
  // Loads every .json file below a folder, in name order, as one catalogue: references
  // from one file to the assets of another resolve.
  bool LoadFolder(const std::string& folder, bool strict, std::vector<std::string>& errors);
  // Writes an asset's fields as the JSON it would be loaded from (with "assetType" when it has a type field).
  Json Save(const Asset& asset) const;

  // Drops every asset of the type (or a subtype), so that a catalogue can be loaded afresh.
  void RemoveAll(const TypeInfo& type);
  template <class T>
  void RemoveAll() {
    RemoveAll(TypeOf<T>());
  }
  void Clear() { assets_.clear(); }
  size_t Count() const { return assets_.size(); }

 private:
  struct Made {
    Asset* asset;
    const Json* entry;
    std::string file;
  };
  void MakeAssets(const Json& document, const std::string& file, std::vector<Made>& made,
                  std::vector<std::string>& errors);
  // Makes the assets of all the documents, then reads their fields.
  bool LoadDocuments(const std::vector<std::pair<const Json*, std::string>>& documents, bool strict,
                     std::vector<std::string>& errors);
  std::vector<std::unique_ptr<Asset>> assets_;
};

namespace assets {
// The process's one store.
AssetStore& Store();
template <class T>
T* Find(std::string_view name) {
  return Store().Find<T>(name);
}
}  // namespace assets

// Named things loaded at run time: assets, and templates that content registers.
namespace resources {
using TemplateMaker = std::function<Node*()>;
// A template made on first load (content registers these at start-up).
void RegisterTemplate(std::string name, TemplateMaker maker);
// The asset or template of that name; null when there is none.
Object* Load(std::string_view name);
// Whether Load would find something by that name, without making a template.
bool Has(std::string_view name);
template <class T>
T* Load(std::string_view name) {
  return dynamic_cast<T*>(Load(name));
}
void Clear();
}  // namespace resources

}  // namespace engine
