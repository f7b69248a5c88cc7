// The world's part of the load: the containers with what their areas show, the
// boxes, the orders still to come. An entry that no longer fits the catalogue is
// skipped and the rest restored; the text as found is then kept aside.

#include <cmath>

#include "engine/core/Log.h"
#include "game/delivery/Deliverer.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemBox.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRecords.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// A saved object this far below the floor fell out of the store.
constexpr float kLostBelow = -100;
// The sweep that tells a container standing on something from one left in the air.
constexpr float kSettleSweep = 1;
// No order of the cart comes near this many packages of one line.
constexpr int kMaxOrderAmount = 10000;

template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].TryGet() : nullptr;
}

// A position that was lost, or never was one, comes back at the delivery spot.
engine::Vec3 Found(engine::Vec3 saved) {
  if (engine::mathf::IsFinite(saved) && saved.y >= kLostBelow && std::abs(saved.x) <= StoreDatabase::kWorldRange &&
      std::abs(saved.z) <= StoreDatabase::kWorldRange)
    return saved;
  Deliverer* deliverer = SceneReferences::Get().deliverer.TryGet();
  engine::Transform* spot = deliverer ? deliverer->spawnPoint.TryGet() : nullptr;
  return spot ? spot->Position() : engine::Vec3(0);
}

engine::Vec3 Turn(engine::Vec3 saved) { return engine::mathf::IsFinite(saved) ? saved : engine::Vec3(0); }

// A kinematic container that stands on nothing, or only on a placing area, falls into place.
void Settle(Container& container, ContainerSaveData& saved) {
  engine::Rigidbody& body = container.Body();
  body.SetKinematic(!saved.isPhysicOn);
  body.SetPosition(Found(saved.position));
  body.SetRotation(engine::EulerToQuat(Turn(saved.rotation)));
  if (saved.isPhysicOn) return;
  std::optional<engine::RaycastHit> hit = body.SweepTest({0, -1, 0}, kSettleSweep);
  if (!hit || !hit->collider || hit->collider->GetNode().CompareTag("PlacingArea")) {
    saved.isPhysicOn = true;
    body.SetKinematic(false);
  }
}

bool Fits(const Order& order, const StoreDatabase& store) {
  return Entry(store.allProductsData, order.itemDataindex) && order.amount > 0 && order.amount <= kMaxOrderAmount;
}
}  // namespace

int SaveManager::LoadContainer(std::vector<ContainerSaveData>& list) const {
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  int skipped = 0;
  for (ContainerSaveData& saved : list) {
    ItemSO* definition = Entry(store.allContainerData, saved.containerData);
    if (!definition || !definition->itemPrefab) {
      ++skipped;
      continue;
    }
    auto* container = definition->Spawn1(Found(saved.position), engine::QuatIdentity()).GetComponent<Container>();
    if (!container || saved.areas.size() > container->itemAreas.size()) {
      if (container) engine::Destroy(container->GetNode());
      ++skipped;
      continue;
    }
    Settle(*container, saved);
    for (size_t i = 0; i < saved.areas.size(); ++i) {
      const AreaSaveData& area = saved.areas[i];
      if (area.itemData == -1) continue;
      ItemSO* product = Entry(store.allProductsData, area.itemData);
      ItemArea* itemArea = container->itemAreas[i].TryGet();
      if (!product || !itemArea) {
        ++skipped;
        continue;
      }
      itemArea->container = container;
      skipped += itemArea->Restore(*product, area.itemPosIndex);
    }
  }
  return skipped;
}

int SaveManager::LoadItemBoxes(const std::vector<ItemBoxSaveData>& list) const {
  SceneReferences& scene = SceneReferences::Get();
  StoreDatabase& store = *scene.storeDatabase;
  int skipped = 0;
  for (const ItemBoxSaveData& saved : list) {
    ItemSO* product = Entry(store.allProductsData, saved.itemDataID);
    ItemBox* model = scene.itemBoxFactory->BoxFor(saved.boxType, product ? saved.packageSize : 0);
    if ((!product && saved.itemDataID != -1) || !model) {
      ++skipped;
      continue;
    }
    auto* box = dynamic_cast<ItemBox*>(scene.itemBoxFactory->SpawnBox(
        product, saved.boxType, Found(saved.position), Turn(saved.rotation), product ? saved.packageSize : 0));
    if (!box) continue;
    if (saved.isOpen) box->Open();
    while (static_cast<int>(box->itemList.size()) > std::max(saved.itemLeft, 0)) {
      if (Item* item = box->itemList.front().TryGet()) engine::Destroy(item->GetNode());
      box->itemList.erase(box->itemList.begin());
    }
  }
  return skipped;
}

void SaveManager::LoadWorld() {
  bool damaged = false;
  std::optional<WorldSaveData> world = records::Read<WorldSaveData>(kWorldKey, &damaged);
  if (!world) return;
  SceneReferences& scene = SceneReferences::Get();
  StoreDatabase& store = *scene.storeDatabase;
  int skipped = LoadContainer(world->containerList) + LoadItemBoxes(world->itemBoxList);
  if (UIManager* hud = scene.uiManager.TryGet())
    if (RateBox* rating = hud->rateBox.TryGet()) rating->rated = world->rated;
  std::vector<Order> orders;
  for (const Order& order : world->orders)
    if (Fits(order, store))
      orders.push_back(order);
    else
      ++skipped;
  if (Deliverer* deliverer = scene.deliverer.TryGet()) {
    bool counts = world->deliverIndex >= 0 && world->deliverIndex < Deliverer::kOrderIndexWrap;
    deliverer->orderIndex = counts ? world->deliverIndex : 0;
    deliverer->AddOders(orders, false);
  }
  if (skipped > 0 && !damaged)
    records::KeepDamaged(kWorldKey, std::to_string(skipped) + " entries do not fit the catalogue");
}

}  // namespace game
