/*
 * Loads, prices and spawns catalogue entries. Spawn creates the box from the entry's box asset,
 * then FillBox puts units of the entry's own template into it. Loading and saving are skipped when
 * the scene has no save manager.
 */
#include "game/store/ItemSO.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/inventory/ItemBox.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
SaveManager* Saves() {
  SceneReferences* scene = SceneReferences::TryGet();
  return scene ? scene->saveManager.TryGet() : nullptr;
}
}  // namespace

void ItemSO::Init() {
  if (SaveManager* saves = Saves()) saves->LoadItem(*this);
}

void ItemSO::SetPrice(float amount) {
  // Flag and price are both set before the event and the save, so listeners and the save manager
  // read the new state from the entry.
  userSetPriced = true;
  price = amount;
  onPriceChange.Invoke(amount);
  if (SaveManager* saves = Saves()) saves->SaveItemPrice(*this);
}

engine::Node& ItemSO::Spawn1(engine::Vec3 position, const engine::Quat& rotation) {
  return engine::World::Current().Instantiate(itemPrefab.Get(), position, rotation);
}

engine::Node& ItemSO::Spawn(engine::Vec3 position, const engine::Quat& rotation) {
  BoxSO& boxAsset = *boxData.boxSO;
  engine::Node& spawned = boxAsset.Spawn1(position, rotation);
  auto* box = spawned.GetComponent<ItemBox>();
  if (!box) throw engine::NullReferenceError("the box template " + boxAsset.itemPrefab.Name() + " has no ItemBox");
  FillBox(*box, *this);
  engine::log::Message("Spawned " + Name());
  return spawned;
}

void FillBox(ItemBox& box, ItemSO& product) {
  engine::World& world = engine::World::Current();
  engine::Transform& grid = box.gridLayout->GetTransform();
  const engine::Node& unit = product.itemPrefab.Get();
  for (int i = 0; i < product.packageSize; ++i) {
    Item* item = world.Instantiate(unit, &grid).GetComponent<Item>();
    // A unit without an Item component stays under the grid but is not listed in the box.
    if (item) box.itemList.emplace_back(*item);
  }
  // Arranged once, after all units are children of the grid. A packageSize of 0 leaves the list as
  // it was, but the box still gets its product.
  box.gridLayout->Arrange();
  box.itemData = product;
}

}  // namespace game
