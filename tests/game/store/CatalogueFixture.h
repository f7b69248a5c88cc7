/*
 * Loads the catalogue, layout, store, objective and language documents once per test suite into
 * static members that the tests share. The free helpers read a member by key and answer a missing
 * one with a shared null value or -1, so a check fails with a message instead of crashing. The
 * fixture's lookups build on them: by asset name, by type, by shop list and by container. Tests
 * should treat the shared data as read-only, because a change would carry over into the next test.
 */
#pragma once
// Reads the catalogue documents and the store data built from them as plain JSON,
// for the checks of the catalogue, the shop's lists, its economy and its objectives.

#include <algorithm>
#include <map>
#include <set>

#include "AssetFiles.h"

namespace catalogue_test {

using engine::Json;
using testing_assets::kAssets;
using testing_assets::ReadJson;
using Names = std::vector<std::string>;

constexpr int kProduct = 0, kFurniture = 1, kDecor = 2;  // ItemType

// The member under key; null when there is none, so that broken data fails a check instead of the run.
inline const Json& Member(const Json& j, std::string_view key) {
  // Static, so that the returned reference stays valid after the call.
  static const Json none;
  const Json* m = j.Find(key);
  return m ? *m : none;
}
// A missing number reads as -1, which makes a check for a value above zero fail on incomplete
// data.
inline double Number(const Json& j, std::string_view key) { return Member(j, key).AsNumber(-1); }
inline std::string Text(const Json& j, std::string_view key) { return Member(j, key).AsString(); }
inline Names Strings(const Json& list) {
  Names out;
  for (const Json& item : list.Items()) out.push_back(item.AsString());
  return out;
}
inline bool Contains(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class Catalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static members outlive a suite. Without clearing, a second run in the same process would
    // report each asset as a duplicate.
    assets_.clear();
    types_.clear();
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "catalogue")) {
      if (file.path().extension() != ".json") continue;
      Json document = ReadJson(file.path());
      const Json* list = document.Find("assets");
      ASSERT_TRUE(list && list->IsArray()) << file.path();
      for (const Json& entry : list->Items()) {
        // An item has a field of its own called type, a number, so its asset type stands under
        // assetType. Other entries may use type directly; looking for assetType first keeps the
        // two apart.
        std::string type = Text(entry, entry.Find("assetType") ? "assetType" : "type");
        std::string name = Text(entry, "name");
        EXPECT_TRUE(assets_.emplace(name, entry).second) << "a second asset named " << name;
        types_[name] = type;
      }
    }
    layouts_ = ReadJson(kAssets / "store/layouts.json");
    store_ = ReadJson(kAssets / "store/store.json");
    objectives_ = ReadJson(kAssets / "store/objectives.json");
    for (const char* code : {"en", "zh-Hans"})
      for (const char* table : {"Catalogue", "Objectives"})
        tables_[code][table] = ReadJson(kAssets / "locale" / code / (std::string(table) + ".json"));
  }

  static const Json& Asset(const std::string& name) {
    static const Json none;
    auto it = assets_.find(name);
    return it == assets_.end() ? none : it->second;
  }
  static bool Is(const std::string& name, const std::string& type) {
    auto it = types_.find(name);
    return it != types_.end() && it->second == type;
  }
  // A negative itemType turns the second filter off. The names come out sorted, since types_ is an
  // ordered map, and not in document order.
  static Names OfType(const std::string& type, int itemType = -1) {
    Names out;
    for (const auto& [name, t] : types_)
      if (t == type && (itemType < 0 || Number(Asset(name), "type") == itemType)) out.push_back(name);
    return out;
  }
  // Keeps the order of the document, which the section and shop list checks depend on.
  static Names List(std::string_view name) { return Strings(Member(Member(store_, "lists"), name)); }
  static const Json& Container(const std::string& name) { return Member(Member(layouts_, "containers"), name); }
  static Names Containers() {
    Names out;
    for (const auto& [name, c] : Member(layouts_, "containers").Members()) out.push_back(name);
    return out;
  }
  static int Family(const Json& item) { return static_cast<int>(Number(Member(item, "boxData"), "boxType")); }

  static inline std::map<std::string, Json> assets_;
  static inline std::map<std::string, std::string> types_;
  static inline Json layouts_, store_, objectives_;
  // Indexed by language code, then by table name.
  static inline std::map<std::string, std::map<std::string, Json>> tables_;
};

}  // namespace catalogue_test
