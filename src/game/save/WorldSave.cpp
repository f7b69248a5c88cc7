// The world's part of the save: the record of the placed containers, the boxes and
// the orders still to come, written every few seconds, on pause and on focus loss.

#include <algorithm>
#include <tuple>

#include "game/delivery/Deliverer.h"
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
// The entry's index in a catalogue list; -1 when it is not there.
int IndexIn(const std::vector<engine::Ref<ItemSO>>& list, const ItemSO* entry) {
  auto found = std::find(list.begin(), list.end(), entry);
  // A null entry gives -1 even if the list holds an empty slot that would match it. The index is a
  // position, so reordering a catalogue changes what existing saves refer to.
  return entry && found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// An area without a product gets -1, which LoadContainer takes as nothing to restore.
AreaSaveData SaveArea(const ItemArea& area, const StoreDatabase& store) {
  return {IndexIn(store.allProductsData, area.itemData.TryGet()), area.GetItemPoses(), area.iTemState};
}

// A pose that is not finite is never written: the object is saved at the delivery spot.
std::pair<engine::Vec3, engine::Vec3> Pose(const engine::Transform& transform) {
  engine::Vec3 position = transform.Position();
  engine::Vec3 rotation = transform.EulerAngles();
  // One bad component in either vector replaces both: the rotation becomes zero and the position
  // the spawn point, or the origin without a deliverer.
  if (engine::mathf::IsFinite(position) && engine::mathf::IsFinite(rotation)) return {position, rotation};
  Deliverer* deliverer = SceneReferences::Get().deliverer.TryGet();
  engine::Transform* spot = deliverer ? deliverer->spawnPoint.TryGet() : nullptr;
  return {spot ? spot->Position() : engine::Vec3(0), engine::Vec3(0)};
}

bool MovesUnderPhysics(Pickable& pickable) {
  // An object without a body counts as moving, so only a kinematic body is recorded as held in
  // place.
  auto* body = pickable.GetComponent<engine::Rigidbody>();
  return !body || !body->IsKinematic();
}
}  // namespace

std::vector<ContainerSaveData> SaveManager::SaveContainers() const {
  const StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  std::vector<ContainerSaveData> list;
  for (const engine::Ref<Container>& ref : store.spawnedContainers) {
    Container* container = ref.TryGet();
    if (!container || !container->canSave) continue;
    ContainerSaveData saved;
    saved.containerData = IndexIn(store.allContainerData, container->containerItem.TryGet());
    std::tie(saved.position, saved.rotation) = Pose(container->GetTransform());
    // Empty areas are saved too, because LoadContainer matches areas by index: if the second of
    // three is empty, the third must still be entry 2.
    for (const engine::Ref<ItemArea>& area : container->itemAreas) saved.areas.push_back(SaveArea(*area, store));
    saved.isPhysicOn = MovesUnderPhysics(*container);
    list.push_back(std::move(saved));
  }
  return list;
}

std::vector<ItemBoxSaveData> SaveManager::SaveItemBoxes() const {
  const StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  std::vector<ItemBoxSaveData> list;
  for (const engine::Ref<ItemBox>& ref : store.spawnedItemBoxes) {
    ItemBox* box = ref.TryGet();
    if (!box || !box->canSave) continue;
    const ItemSO* product = box->itemData.TryGet();
    auto [position, rotation] = Pose(box->GetTransform());
    // The values follow the member order of ItemBoxSaveData, so a member inserted there must be
    // inserted here as well. A box without a product stores size 0, the size LoadItemBoxes also
    // uses for it.
    list.push_back({position, rotation, IndexIn(store.allProductsData, product), static_cast<int>(box->itemList.size()),
                    box->isOpened, box->type, product ? product->packageSize : 0});
  }
  return list;
}

void SaveManager::SaveWorld() {
  // Until the load has finished the scene holds only part of the world, and saving it would lose
  // the rest.
  if (!worldDataLoaded) return;
  SceneReferences& scene = SceneReferences::Get();
  WorldSaveData world;
  world.containerList = SaveContainers();
  world.itemBoxList = SaveItemBoxes();
  // Without a deliverer the record keeps its defaults, no orders and index 0.
  if (Deliverer* deliverer = scene.deliverer.TryGet()) {
    world.orders = deliverer->PendingOrders();
    world.deliverIndex = deliverer->orderIndex;
  }
  if (UIManager* hud = scene.uiManager.TryGet())
    if (RateBox* rating = hud->rateBox.TryGet()) world.rated = rating->rated;
  StoreDatabase& store = *scene.storeDatabase;
  // Day, cash and energy have their own keys but are written in the same pass, so that the money
  // and the goods on record belong to the same moment.
  SaveDay();
  SaveCurrency(store.cash, store.energy);
  records::Write(kWorldKey, world);
}

// The world is saved on real time, whatever the game's speed.
void SaveManager::Frame() {
  worldSaveTimer += GetWorld().GetTime().unscaledDeltaTime;
  // With an interval of 5, a timer at exactly 5 waits one more frame. The timer also runs before
  // the load ends, when SaveWorld simply returns.
  if (worldSaveTimer <= worldSaveInterval) return;
  SaveWorld();
  worldSaveTimer = 0;
}

void SaveManager::Paused(bool paused) {
  // A mobile system may end a paused app without further notice, so the world is saved on the way
  // out and not on return.
  if (paused) SaveWorld();
}

void SaveManager::FocusChanged(bool focused) {
  if (!focused) SaveWorld();
}

}  // namespace game
