#include "orvane/scriptable/AssetMenu.h"

#include <algorithm>
#include <memory>

namespace Orvane {
namespace {

std::vector<AssetMenuEntry>& entries() {
  static std::vector<AssetMenuEntry> list;
  return list;
}

}  // namespace

void AssetMenu::Add(AssetMenuEntry entry) {
  auto& list = entries();
  auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.menuPath == entry.menuPath; });
  if (same != list.end())
    *same = std::move(entry);
  else
    list.push_back(std::move(entry));
}

const std::vector<AssetMenuEntry>& AssetMenu::Entries() { return entries(); }

const AssetMenuEntry* AssetMenu::Find(std::string_view menuPath) {
  for (const auto& e : entries())
    if (e.menuPath == menuPath) return &e;
  return nullptr;
}

engine::Json AssetMenu::NewDocument(const AssetMenuEntry& entry, std::string_view name) {
  // A store of its own, so that the new asset is never enabled or seen by the game.
  engine::AssetStore store;
  std::unique_ptr<engine::Asset> asset(static_cast<engine::Asset*>(entry.type->Create()));
  engine::Asset& made = store.Add(std::move(asset), std::string(name));
  engine::Json assets = engine::Json::MakeArray();
  assets.Push(store.Save(made));
  engine::Json document = engine::Json::MakeObject();
  document.Set("assets", std::move(assets));
  return document;
}

}  // namespace Orvane
