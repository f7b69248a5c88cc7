/*
 * Puts the store's services on one new node and records the database, the box factory and the
 * cheat manager in the scene references. Names listed in store.json become asset references, and a
 * missing list, asset or box template raises a DataError instead of leaving a gap. The database
 * comes first, because the factory is filled from its product list.
 */
#include "content/StoreSetup.h"

#include "content/Catalogue.h"
#include "content/ShopScene.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "game/analytics/TrackerManager.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/developer/CheatManager.h"
#include "game/sections/Section.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace content {
namespace {

// The assets of a list of names in store.json's "lists".
template <class T>
std::vector<engine::Ref<T>> Listed(const char* list) {
  // Keeps the order and any duplicates of the JSON list. An empty list gives an empty vector,
  // while an absent one throws.
  std::vector<engine::Ref<T>> out;
  const engine::Json* lists = Store().store.Find("lists");
  const engine::Json* names = lists ? lists->Find(list) : nullptr;
  if (!names) throw engine::DataError(std::string("store.json: lists.") + list + ": missing");
  for (const engine::Json& name : names->Items()) {
    T* asset = engine::assets::Find<T>(name.AsString());
    if (!asset)
      throw engine::DataError(std::string("store.json: lists.") + list + ": no asset \"" + name.AsString() + "\"");
    out.emplace_back(*asset);
  }
  return out;
}

game::StoreDatabase& Database(engine::Node& node) {
  return node.AddComponent<game::StoreDatabase>([](game::StoreDatabase& db) {
    db.allProductsData = Listed<game::ItemSO>("allProductsData");
    db.allContainerData = Listed<game::ItemSO>("allContainerData");
    db.allFurnituresData = Listed<game::ItemSO>("allFurnituresData");
    db.alldecorData = Listed<game::ItemSO>("alldecorData");
    db.allLicensesData = Listed<game::LicenseSO>("allLicensesData");
  });
}

// Every box-model field of the factory takes the box template of its own name.
void BoxModels(game::ItemBoxFactory& factory) {
  // Field names double as resource keys: a field called `small` would load "box/small". Renaming a
  // box field, or adding one, therefore needs a template of the same name.
  engine::field::ForEachMember<game::ItemBoxFactory>([&](const char* name, auto member) {
    // Decided at compile time for each member, so fields of other types are skipped and the
    // assignment below need not compile for them.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(factory.*member)>, engine::Ref<game::ItemBox>>) {
      auto* node = engine::resources::Load<engine::Node>(std::string("box/") + name);
      if (!node) throw engine::DataError(std::string("no box template box/") + name);
      factory.*member = node->GetComponent<game::ItemBox>();
    }
  });
}

game::ItemBoxFactory& Factory(engine::Node& node, engine::Transform& deliverySpot,
                              const std::vector<engine::Ref<game::ItemSO>>& products) {
  return node.AddComponent<game::ItemBoxFactory>([&](game::ItemBoxFactory& f) {
    // Items of other types are dropped, so itemDatas can be shorter than the list passed in.
    for (const auto& product : products)
      if (product->type == game::ItemType::Product) f.itemDatas.push_back(product);
    BoxModels(f);
    f.spawnPos = deliverySpot;
  });
}
std::vector<engine::Ref<game::Section>> Sections(const ShopHandles& shop) {
  std::vector<engine::Ref<game::Section>> sections;
  // The component goes on the section's own root, not on the store node, and the result keeps the
  // order of shop.sections.
  for (const ShopSection& section : shop.sections) {
    auto* asset = engine::assets::Find<game::SectionSO>(section.plan->asset);
    if (!asset) throw engine::DataError("the shop's section " + std::string(section.plan->asset) + " has no SectionSO");
    sections.emplace_back(section.root->AddComponent<game::Section>([&](game::Section& s) {
      s.sectionData = asset;
      s.toBeDisable = section.hoarding;
    }));
  }
  return sections;
}
}  // namespace

void BuildStore(game::SceneReferences& refs, const ShopHandles& shop) {
  engine::Node& node = engine::Node::Create("store");
  game::StoreDatabase& store = Database(node);
  // Set after the component has been added, unlike the catalogue lists, so nothing that runs
  // during the adding can count on it.
  store.allSections = Sections(shop);
  refs.storeDatabase = store;
  refs.itemBoxFactory = Factory(node, shop.Spot(shop::kDelivery), store.allProductsData);
  refs.cheatManager = node.AddComponent<game::CheatManager>();
  node.AddComponent<game::TrackerManager>();
}

}  // namespace content
