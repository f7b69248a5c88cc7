/*
 * Runs the steps of the tutorial as objectives: a step subscribes to a game event when it starts
 * and completes when that event arrives. Each removes its handler before the base completion runs,
 * so a later event can't complete it twice. The pick-up step spawns a shelf and a box, then passes
 * the box to the opening step and the shelf to the placing and pricing steps. Steps with a target
 * can also show an arrow over it, which completion removes.
 */
#include "game/tutorials/TutorialSteps.h"

#include "game/analytics/TrackerManager.h"
#include "game/checkout/CashierTable.h"
#include "game/delivery/Deliverer.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemBox.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/player/Player.h"
#include "game/props/TrashBin.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/TutorialArrow.h"

namespace game {
namespace {
template <class T>
T* On(const engine::Ref<engine::Node>& node) {
  // A missing node and a missing component both give null, so callers need a single test.
  engine::Node* found = node.TryGet();
  return found ? found->GetComponentInChildren<T>(true) : nullptr;
}

void SetDestroyable(Pickable* pickable, bool destroyable) {
  if (pickable) pickable->destroyable = destroyable;
}
}  // namespace

void Tutorial::OnStartObjective() {
  Objective::OnStartObjective();
  Track();
}

void Tutorial::Track() const {
  // The step's place among its siblings is its identity in the analytics: index 2 is sent as "2"
  // with the number 3. Reordering the nodes changes what is reported.
  int index = GetNode().SiblingIndex();
  if (TrackerManager* tracker = TrackerManager::instance.TryGet())
    tracker->TrackTutorial(std::to_string(index), index + 1);
}

void ObjectTurorial::OnStartObjective() {
  Tutorial::OnStartObjective();
  ShowArrow();
}

void ObjectTurorial::OnCompleteObjective() {
  HideArrow();
  Tutorial::OnCompleteObjective();
}

void ObjectTurorial::ShowArrow() {
  engine::Node* target = targetObject.TryGet();
  TutorialArrow* prefab = arrowPrefab.TryGet();
  if (!target || !prefab) return;
  // The target's position is read once, so the arrow stays where the target stood if that moves
  // away.
  engine::Vec3 at = target->GetTransform().Position() + offset;
  arrow = GetWorld().Instantiate(prefab->GetNode(), at, engine::QuatIdentity());
}

void ObjectTurorial::HideArrow() {
  // There may be no arrow to remove, as when the pricing step finds nothing to price.
  if (engine::Node* shown = arrow.TryGet()) engine::Destroy(*shown);
  arrow = nullptr;
}

engine::Node& PickUpItemBoxTutorial::SpawnStartingProps() {
  // The spawn points, the shelf and the product have to be assigned before this step starts.
  engine::Transform& shelfAt = *containerSpawnPos;
  engine::Node& shelf = firstContainerToSpawn->Spawn1(shelfAt.Position(), shelfAt.Rotation());
  // A kinematic body isn't moved by forces or collisions, so the shelf stays where it was spawned.
  if (auto* container = shelf.GetComponent<Container>()) container->Body().SetKinematic(true);
  ItemSO& product = *firstItemToSpawn;
  engine::Transform& boxAt = *itemSpawnPos;
  Pickable* box = SceneReferences::Get().itemBoxFactory->SpawnBox(&product, product.boxData.boxType, boxAt.Position(),
                                                                  boxAt.EulerAngles(), kStartingPackage);
  // The box becomes the target here; the box_ lookup and the arrow in OnStartObjective both depend
  // on it.
  if (box) targetObject = box->GetNode();
  return shelf;
}

// The starting box and shelf stay out of the trash bin until the shelf is stocked.
void PickUpItemBoxTutorial::OnStartObjective() {
  // Its own sequence replaces ObjectTurorial's start: the arrow waits for the box it spawns.
  Objective::OnStartObjective();  // NOLINT(bugprone-parent-virtual-call)
  engine::Node& shelf = SpawnStartingProps();
  auto* container = shelf.GetComponent<Container>();
  box_ = On<ItemBox>(targetObject);
  SetDestroyable(box_.TryGet(), false);
  SetDestroyable(container, false);
  ShowArrow();
  // The shelf exists only from this point on, so the later steps get their targets at run time.
  if (DisplaceItemTutorial* displace = displaceItemTutorial.TryGet()) displace->targetObject = shelf;
  if (SetPriceItemTutorial* price = setPriceItemTutorial.TryGet()) price->targetContainer = container;
  if (ItemBox* box = box_.TryGet()) box->picked.Add(engine::Bind<&PickUpItemBoxTutorial::OnCompleteObjective>(this));
  // Called directly because the start in Tutorial, which would have tracked the step, was
  // bypassed.
  Track();
}

void PickUpItemBoxTutorial::OnCompleteObjective() {
  if (ItemBox* box = box_.TryGet()) box->picked.Remove(engine::Bind<&PickUpItemBoxTutorial::OnCompleteObjective>(this));
  // Set before the base completion, so the box is in place by the time the opening step starts.
  if (OpenBoxTutorial* open = openBoxTutorial.TryGet()) open->targetBox = box_;
  ObjectTurorial::OnCompleteObjective();
}

void OpenBoxTutorial::OnStartObjective() {
  Tutorial::OnStartObjective();
  ItemBox* box = targetBox.TryGet();
  // A box opened before this step began won't announce it again for this handler, so the step
  // completes at once. No handler has been added yet, hence the base version.
  if (box && box->isOpened) return Tutorial::OnCompleteObjective();
  if (box) box->opened.Add(engine::Bind<&OpenBoxTutorial::OnCompleteObjective>(this));
}

void OpenBoxTutorial::OnCompleteObjective() {
  if (ItemBox* box = targetBox.TryGet()) box->opened.Remove(engine::Bind<&OpenBoxTutorial::OnCompleteObjective>(this));
  Tutorial::OnCompleteObjective();
}

void DisplaceItemTutorial::OnStartObjective() {
  ObjectTurorial::OnStartObjective();
  if (auto* container = On<Container>(targetObject))
    container->onItemDisplace.Add(engine::Bind<&DisplaceItemTutorial::ItemPlaced>(this));
}

// With no box in the hand nothing is decided.
void DisplaceItemTutorial::ItemPlaced() {
  Player* player = SceneReferences::Get().player.TryGet();
  Pickable* held = player ? player->pickupObject.TryGet() : nullptr;
  // The cast gives null for an empty hand and for a held object that isn't a box.
  auto* box = dynamic_cast<ItemBox*>(held);
  // With 3 units on the box's list a placement leaves the step open; with exactly 1 it completes.
  if (box && box->itemList.size() == 1) OnCompleteObjective();
}

void DisplaceItemTutorial::OnCompleteObjective() {
  auto* container = On<Container>(targetObject);
  if (container) container->onItemDisplace.Remove(engine::Bind<&DisplaceItemTutorial::ItemPlaced>(this));
  // Lifts the protection that the pick-up step put on the shelf and the box. The box is reached
  // through the player's hand, where ItemPlaced has just found it.
  SetDestroyable(container, true);
  Player* player = SceneReferences::Get().player.TryGet();
  SetDestroyable(player ? player->pickupObject.TryGet() : nullptr, true);
  ObjectTurorial::OnCompleteObjective();
}

void SetPriceItemTutorial::OnStartObjective() {
  // The arrow waits for the price label found below.
  Tutorial::OnStartObjective();  // NOLINT(bugprone-parent-virtual-call)
  // Cleared first, so that a restarted step can't hold on to the area of an earlier run.
  area_ = nullptr;
  if (Container* container = targetContainer.TryGet())
    for (const auto& ref : container->itemAreas)
      if (ItemArea* area = ref.TryGet(); area && area->itemData) {
        // The first area with a product is the one to price; areas without one are passed over.
        area_ = area;
        break;
      }
  ItemArea* area = area_.TryGet();
  // With nothing to price the step completes at once instead of waiting for an event; no handler
  // is there to remove.
  if (!area) return ObjectTurorial::OnCompleteObjective();
  // The label has to become the target before ShowArrow reads its position.
  if (engine::Text* label = area->price.TryGet()) targetObject = label->GetNode();
  area->itemSetPrice.Add(engine::Bind<&SetPriceItemTutorial::OnCompleteObjective>(this));
  ShowArrow();
}

void SetPriceItemTutorial::OnCompleteObjective() {
  if (ItemArea* area = area_.TryGet())
    area->itemSetPrice.Remove(engine::Bind<&SetPriceItemTutorial::OnCompleteObjective>(this));
  ObjectTurorial::OnCompleteObjective();
}

void ThrowToTrashTutorial::OnStartObjective() {
  ObjectTurorial::OnStartObjective();
  if (auto* bin = On<TrashBin>(targetObject))
    bin->getTrash.Add(engine::Bind<&ThrowToTrashTutorial::OnCompleteObjective>(this));
}

void ThrowToTrashTutorial::OnCompleteObjective() {
  // Repeats the lookup made at the start, so targetObject must not change while the step is
  // running.
  if (auto* bin = On<TrashBin>(targetObject))
    bin->getTrash.Remove(engine::Bind<&ThrowToTrashTutorial::OnCompleteObjective>(this));
  ObjectTurorial::OnCompleteObjective();
}

void InteractableObjectTapTutorial::OnStartObjective() {
  ObjectTurorial::OnStartObjective();
  if (auto* target = On<Interactable>(targetObject))
    target->tapped.Add(engine::Bind<&InteractableObjectTapTutorial::OnCompleteObjective>(this));
}

void InteractableObjectTapTutorial::OnCompleteObjective() {
  if (auto* target = On<Interactable>(targetObject))
    target->tapped.Remove(engine::Bind<&InteractableObjectTapTutorial::OnCompleteObjective>(this));
  ObjectTurorial::OnCompleteObjective();
}

void OrderAProductTutorial::OnStartObjective() {
  Tutorial::OnStartObjective();
  SceneReferences::Get().deliverer->delivered.Add(engine::Bind<&OrderAProductTutorial::Delivered>(this));
}

void OrderAProductTutorial::Delivered(ItemType type) {
  // Deliveries of other types leave the step open and the handler in place.
  if (type == ItemType::Product) OnCompleteObjective();
}

void OrderAProductTutorial::OnCompleteObjective() {
  SceneReferences::Get().deliverer->delivered.Remove(engine::Bind<&OrderAProductTutorial::Delivered>(this));
  Tutorial::OnCompleteObjective();
}

void CheckoutProcessTutorial::OnStartObjective() {
  Tutorial::OnStartObjective();
  // Fills in the progress before the first payment. The count isn't reset here, so a restarted
  // step carries on from its earlier count.
  LocalizationStringManager::UpdateArgument(objectiveDescriptionString, checkoutCount, kCheckouts);
  SceneReferences::Get().cashierTable->paymentSuccess.Add(engine::Bind<&CheckoutProcessTutorial::Checkout>(this));
}

void CheckoutProcessTutorial::Checkout() {
  ++checkoutCount;
  // The text is updated before the test, so the description gets the final count before the step
  // completes.
  LocalizationStringManager::UpdateArgument(objectiveDescriptionString, checkoutCount, kCheckouts);
  if (checkoutCount >= kCheckouts) OnCompleteObjective();
}

void CheckoutProcessTutorial::OnCompleteObjective() {
  SceneReferences::Get().cashierTable->paymentSuccess.Remove(engine::Bind<&CheckoutProcessTutorial::Checkout>(this));
  Tutorial::OnCompleteObjective();
}

}  // namespace game
