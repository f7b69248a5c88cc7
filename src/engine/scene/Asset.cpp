/*
 * Loads assets from JSON into a store that owns them, and finds them by type and name. Loading
 * goes in passes over the whole batch: make and register each asset, read the fields, then call
 * Loaded, so files may refer to each other in either direction. The resources functions put
 * registered templates in front of the store under a single name lookup.
 */
#include "engine/scene/Asset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Translates between asset names in JSON and object ids while fields are read or written. A name
// that the store lacks is passed to Fail and resolves to an empty id.
class StoreContext final : public JsonContext {
 public:
  explicit StoreContext(const AssetStore& store) : store_(store) {}
  ObjectId ResolveAsset(const TypeInfo& type, std::string_view name) override {
    if (Asset* a = store_.Find(type, name)) return a->Id();
    Fail("no " + std::string(type.Name()) + " named \"" + std::string(name) + "\"");
    return {};
  }
  std::string AssetName(ObjectId id) override {
    auto* a = dynamic_cast<Asset*>(objects::Find(id));
    return a ? a->Name() : std::string();
  }

 private:
  const AssetStore& store_;
};

// The member that names an entry's asset type: "assetType" when the asset has a
// field of its own named type (an item's kind, say), else "type".
const Json* AssetTypeMember(const Json& entry) {
  const Json* member = entry.Find("assetType");
  return member ? member : entry.Find("type");
}

}  // namespace

// Searches in the order of adding and returns the first match. Assets of unrelated types may share
// a name, since the type must fit too.
Asset* AssetStore::Find(const TypeInfo& type, std::string_view name) const {
  for (const auto& a : assets_)
    if (a->Name() == name && a->GetType().IsA(type)) return a.get();
  return nullptr;
}

// Destroys the assets, so pointers obtained earlier from Find or All dangle afterwards.
void AssetStore::RemoveAll(const TypeInfo& type) {
  std::erase_if(assets_, [&](const std::unique_ptr<Asset>& a) { return a->GetType().IsA(type); });
}

bool AssetStore::LoadDocument(const Json& document, const std::string& file, bool strict,
                              std::vector<std::string>& errors) {
  return LoadDocuments({{&document, file}}, strict, errors);
}

// Makes the assets a document lists, noting what is wrong with its entries.
void AssetStore::MakeAssets(const Json& document, const std::string& file, std::vector<Made>& made,
                            std::vector<std::string>& errors) {
  const Json* list = document.Find("assets");
  if (!list || !list->IsArray()) {
    errors.push_back(file + ": assets: missing");
    return;
  }
  // A bad entry is noted and skipped, and the rest still load.
  for (size_t i = 0; i < list->Size(); ++i) {
    const Json& entry = list->At(i);
    std::string where = file + ": assets." + std::to_string(i);
    const Json* typeName = AssetTypeMember(entry);
    const Json* name = entry.Find("name");
    if (!typeName || !typeName->IsString() || !name || !name->IsString()) {
      errors.push_back(where + ": needs a type and a name");
      continue;
    }
    const TypeInfo* type = types::Find(typeName->AsString());
    if (!type || !type->IsA(TypeOf<Asset>()) || type->IsAbstract()) {
      errors.push_back(where + ".type: no asset type \"" + typeName->AsString() + "\"");
      continue;
    }
    // Assets from earlier loads count as well, so loading a catalogue again needs RemoveAll first.
    if (Find(*type, name->AsString())) {
      errors.push_back(where + ".name: a second " + typeName->AsString() + " named \"" + name->AsString() + "\"");
      continue;
    }
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type->Create()));
    // The entry pointer reaches into the caller's document, which must stay alive until the fields
    // are read. The asset's address survives the move into the store.
    made.push_back({asset.get(), &entry, file});
    Add(std::move(asset), name->AsString());
  }
}

bool AssetStore::LoadDocuments(const std::vector<std::pair<const Json*, std::string>>& documents, bool strict,
                               std::vector<std::string>& errors) {
  // Only errors added by this call decide the result, as the caller's list may already hold some.
  size_t before = errors.size();
  std::vector<Made> made;
  for (const auto& [document, file] : documents) MakeAssets(*document, file, made, errors);
  for (const Made& m : made) {
    StoreContext context(*this);
    context.strict = strict;
    context.file = m.file;
    context.path = {"assets", m.asset->Name()};
    m.asset->GetType().ReadJson(*m.asset, *m.entry, context);
    errors.insert(errors.end(), context.errors.begin(), context.errors.end());
  }
  // Runs after every field in the batch is read, so Loaded can use other assets' fields. Assets
  // whose fields had errors stay in the store and get the call too.
  for (const Made& m : made) m.asset->Loaded();
  return errors.size() == before;
}

bool AssetStore::LoadFolder(const std::string& folder, bool strict, std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // A folder that is missing or cannot be walked ends here, before any asset is made.
  if (ec) {
    errors.push_back(folder + ": " + ec.message());
    return false;
  }
  // Directory order is unspecified; sorting makes the load order repeatable, and with it which of
  // two duplicates is kept.
  std::sort(files.begin(), files.end());
  bool ok = true;
  std::vector<Json> parsed;
  // The documents list points into this vector, so it must not reallocate while it fills.
  parsed.reserve(files.size());
  std::vector<std::pair<const Json*, std::string>> documents;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    parsed.push_back(Json::Parse(text.str(), &error));
    if (!error.empty()) {
      errors.push_back(path.string() + ": " + error);
      ok = false;
      continue;
    }
    documents.emplace_back(&parsed.back(), path.string());
  }
  // The load comes first in the condition, so the files that parsed are loaded even when another
  // did not.
  return LoadDocuments(documents, strict, errors) && ok;
}

Json AssetStore::Save(const Asset& asset) const {
  StoreContext context(*this);
  Json fields = asset.GetType().WriteJson(asset, context);
  Json out = Json::MakeObject();
  // An asset with its own "type" field is written with "assetType", the member that
  // AssetTypeMember looks for first on loading.
  out.Set(fields.Find("type") ? "assetType" : "type", std::string(asset.GetType().Name()));
  out.Set("name", asset.Name());
  for (const auto& [key, value] : fields.Members()) out.Set(key, value);
  return out;
}

namespace assets {
AssetStore& Store() {
  static AssetStore store;
  return store;
}
}  // namespace assets

namespace resources {
namespace {
struct Registry {
  std::map<std::string, TemplateMaker, std::less<>> makers;
  std::map<std::string, Ref<Node>, std::less<>> made;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void RegisterTemplate(std::string name, TemplateMaker maker) { registry().makers[std::move(name)] = std::move(maker); }

Object* Load(std::string_view name) {
  Registry& r = registry();
  // A template is built once and shared by later calls. If its Ref tests false, the maker below
  // runs again and replaces it.
  if (auto it = r.made.find(name); it != r.made.end() && it->second) return it->second.Get();
  if (auto it = r.makers.find(name); it != r.makers.end()) {
    Node* node = it->second();
    r.made[std::string(name)] = node;
    return node;
  }
  // Templates come first, so one hides an asset of the same name. Among assets of whatever type,
  // the first one added wins.
  for (Asset* a : assets::Store().All<Asset>())
    if (a->Name() == name) return a;
  return nullptr;
}

bool Has(std::string_view name) {
  // Looks at the makers rather than calling Load, which would build the template.
  if (registry().makers.contains(name)) return true;
  for (Asset* a : assets::Store().All<Asset>())
    if (a->Name() == name) return true;
  return false;
}

// Forgets the templates and their makers, so they must be registered again; the asset store is
// untouched.
void Clear() {
  registry().made.clear();
  registry().makers.clear();
}
}  // namespace resources

}  // namespace engine
