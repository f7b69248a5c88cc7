/*
 * Runs a piece of furniture through its two states, standing and carried. While it stands, a ray
 * from the view centre finds the area under the crosshair and offers to price it. Picked takes its
 * goods off sale, PickableUpdate then moves the ghost and refreshes canPlace, Place hands the
 * ghost's pose to the player, and Dropped hides the ghost and starts the routine that lists the
 * goods again. All containers share one static hit buffer, so the result of a ray must be read
 * before the next ray.
 */
#include "game/inventory/Container.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Buttons.h"
#include "game/inventory/CastTool.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr float kGhostSeconds = 0.2f;
constexpr float kReturnToSaleSeconds = 1;
constexpr engine::Color kValidSpot{0, 1, 0, 1};
constexpr engine::Color kInvalidSpot{1, 0, 0, 1};
constexpr int kPointedColor = 0, kUnpointedColor = 1;
const engine::Vec2 kViewCentre{0.5f, 0.5f};

engine::Ray ViewRay() { return engine::Camera::Main()->ViewportPointToRay(kViewCentre); }

}  // namespace

void Container::OnStart() {
  Pickable::OnStart();
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  store.spawnedContainers.emplace_back(*this);
  // The index is read straight after the append, so nothing may be added to the list in between:
  // the third container gets 2.
  containerID = static_cast<int>(store.spawnedContainers.size()) - 1;
  for (const auto& ref : itemAreas)
    if (ItemArea* area = ref.TryGet()) {
      // The area needs its owner to check which products it may take and whether a new item goes
      // on sale at once.
      area->container = this;
      area->itemDisplace.Add(engine::Bind<&Container::OnItemDisplace>(this));
    }
}

// It leaves the list, the others are renumbered, and its goods and buttons go with it.
void Container::OnOnDestroy() {
  Pickable::OnOnDestroy();
  for (auto* button : {&placeBtn, &rotateBtn, &setPriceBtn, &returnBtn}) buttons::Remove(*button);
  // The scene or its store may already be gone at this point; then there is no list left to tidy.
  SceneReferences* scene = SceneReferences::TryGet();
  StoreDatabase* store = scene ? scene->storeDatabase.TryGet() : nullptr;
  if (!store) return;
  // Erasing comes before renumbering, so that the ids match the positions in the shortened list.
  std::erase(store->spawnedContainers, engine::Ref<Container>(this));
  store->ReAssignContainerID();
  // Goods are matched through the areas' own lists, so displayedItems loses just the items that
  // stand in this container.
  std::erase_if(store->displayedItems, [this](const engine::Ref<Item>& item) {
    return std::ranges::any_of(itemAreas, [&](const auto& area) {
      return area && std::ranges::find(area->itemList, item) != area->itemList.end();
    });
  });
}

void Container::OnPointed() {
  Pickable::OnPointed();
  PointAreas();
  // Tab, pressed while the container is pointed at, empties all its areas; Clear destroys the
  // goods and does not box them.
  if (engine::input::Get().GetKeyDown(engine::Key::Tab))
    for (const auto& ref : itemAreas)
      if (ItemArea* area = ref.TryGet()) area->Clear();
}

void Container::PointAreas() {
  auto filter = engine::QueryFilter::Layers(engine::layers::Mask({"ItemArea"}));
  int count = engine::physics::Get().RaycastAll(ViewRay(), hits_, kAreaReach, filter);
  // Aiming between areas keeps the last one as the price target, so its button stays up;
  // only an area without goods, or looking away from the container, takes it down.
  if (count <= 0) {
    if (ItemArea* last = pointingArea.TryGet()) last->HighlightArea(false, kUnpointedColor);
    return;
  }
  engine::Collider* collider = GetClosestHit(count).collider.TryGet();
  // The collider that was hit may sit on a child of the area, so the search goes up through its
  // parents.
  ItemArea* area = collider ? collider->GetComponentInParent<ItemArea>() : nullptr;
  if (ItemArea* previous = pointingArea.TryGet(); previous && previous != area)
    previous->HighlightArea(false, kUnpointedColor);
  pointingArea = area;
  // An area without goods has no product to price. It stays the pointed area, but this call
  // returns before the button and the highlight.
  if (!area || !area->itemData) return buttons::Remove(setPriceBtn);
  bool seen = SceneReferences::Get().saveManager->tutorialSaveData.setPrice;
  buttons::Ensure(setPriceBtn, LocalizationStringManager::Get().setPriceString,
                  engine::Bind<&Container::SetPrice>(this), buttons::TipUnlessSeen(seen, "Set Price"));
  area->HighlightArea(true, kPointedColor);
}

void Container::OnStopPointing() {
  Pickable::OnStopPointing();
  buttons::Remove(setPriceBtn);
  UnpointArea();
}

void Container::UnpointArea() {
  if (ItemArea* area = pointingArea.TryGet()) area->HighlightArea(false, kUnpointedColor);
}

void Container::ShowHint() {
  UIManager& hud = UIManager::Instance();
  hud.LoadSP(kIconHand);
  hud.ShowInteractHint(LocalizationStringManager::Get().pickableString);
}

engine::RaycastHit Container::GetClosestHit(int count) {
  return count > 0 ? *CastTool::Closest(hits_, count) : hits_[0];
}

void Container::Picked(Player& holder) {
  Pickable::Picked(holder);
  const LocalizationStringManager& texts = LocalizationStringManager::Get();
  placeBtn = buttons::Register(texts.placeString, engine::Bind<&Container::Place>(this));
  rotateBtn = buttons::Register(texts.rotateString, engine::Bind<&Container::Rotate>(this));
  // Ends a wait left from the last drop, so that no old routine lists goods which Withdraw is
  // about to take off sale.
  returning_.Stop();
  Withdraw();
  // The highlight goes before the reference is cleared, since UnpointArea finds the area through
  // pointingArea.
  UnpointArea();
  pointingArea = nullptr;
}

// Customers cannot choose goods from a carried container.
void Container::Withdraw() {
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  for (const auto& area : itemAreas)
    if (area)
      for (const auto& item : area->itemList) std::erase(store.displayedItems, item);
}

void Container::PickableUpdate() {
  Pickable::PickableUpdate();
  // The ghost is instantiated once and then reused: Dropped only hides it, so later carries switch
  // it on again.
  if (!dummy)
    dummy = GetWorld().Instantiate(*dummyObject);
  else
    dummy->GetNode().SetActive(true);
  AimGhost(*dummy);
}

void Container::AimGhost(Dummy& ghost) {
  auto filter = engine::QueryFilter::Layers(engine::layers::Mask({"Ground", "Default", "Wall"}));
  engine::Ray ray = ViewRay();
  int count = engine::physics::Get().RaycastAll(ray, hits_, kAreaReach, filter);
  engine::Transform& t = ghost.GetTransform();
  // A new glide each frame towards where the crosshair is now; the newest one leads.
  std::optional<engine::RaycastHit> hit;
  if (count > 0) hit = GetClosestHit(count);
  // With no hit within kAreaReach the ghost glides to the end of the ray, and canPlace becomes
  // false below because there is no surface.
  moveTween = engine::tween::Move(t, hit ? hit->point : ray.GetPoint(kAreaReach), kGhostSeconds);
  // The yaw is a target angle, not a step added to the ghost's current one: from 180, two presses
  // of rotate ask for 360.
  rotTween = engine::tween::Rotate(t, {0, rotation, 0}, kGhostSeconds);
  canPlace = hit && SpotIsValid(ghost, *hit);
  ghost.SetColor(canPlace ? kValidSpot : kInvalidSpot);
}

// A spot passes when the surface is not tagged Unplaceable, the check box meets nothing on the
// blocking layers and it overlaps a PlacingArea. The aiming ray also stops at walls, so a hit
// alone is not enough.
bool Container::SpotIsValid(Dummy& ghost, const engine::RaycastHit& hit) const {
  const engine::Collider* surface = hit.collider.TryGet();
  if (surface && surface->GetNode().CompareTag("Unplaceable")) return false;
  if (ghost.CheckForHit(engine::layers::Mask({"Interactable", "Pickable", "Wall", "Default"}))) return false;
  return ghost.CheckForHit(engine::layers::Mask({"PlacingArea"}));
}

// Relies on the verdict of the last AimGhost and takes the ghost's pose as it is at this moment,
// even if its 0.2 second glide has not ended.
void Container::Place() {
  if (!canPlace) return;
  Player& player = *SceneReferences::Get().player;
  const engine::Transform& ghost = dummy->GetTransform();
  player.PlaceObject(ghost.Position(), ghost.EulerAngles(), true);
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->putDownSound, GetTransform().Position());
}

void Container::Dropped() {
  Pickable::Dropped();
  moveTween.Kill();
  rotTween.Kill();
  if (Dummy* ghost = dummy.TryGet()) ghost->GetNode().SetActive(false);
  buttons::Remove(placeBtn);
  buttons::Remove(rotateBtn);
  // A second drop restarts the wait instead of leaving two routines running.
  returning_.Stop();
  returning_ = engine::StartRoutine(*this, IE_ReturnToSale());
}

// A second after it is put down, placed or thrown, its goods are for sale again, each item once.
engine::Routine Container::IE_ReturnToSale() {
  co_await engine::WaitSeconds{kReturnToSaleSeconds};
  // The container may have been picked up during the wait; its goods then stay off sale until the
  // next drop.
  if (!Stands()) co_return;
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  for (const auto& area : itemAreas)
    if (area)
      for (const auto& item : area->itemList)
        if (Item* unit = item.TryGet()) store.DisplayItem(*unit);
}

// Return has to undo each step taken here: input, overlay, price camera, the interacting flag and
// the return button. The last call lets a container with doors open them for the price mode.
void Container::SetPrice() {
  if (InputManager* input = InputManager::instance.TryGet()) input->DisableInput(true);
  UIManager& hud = UIManager::Instance();
  hud.HideOverlay(true);
  if (ItemArea* area = pointingArea.TryGet()) area->ToggleChangePriceCamera();
  SceneReferences::Get().player->interacting = true;
  returnBtn = buttons::Register(LocalizationStringManager::Get().returnString, engine::Bind<&Container::Return>(this));
  OnItemBoxPointing();
}

void Container::Return() {
  if (InputManager* input = InputManager::instance.TryGet()) input->DisableInput(false);
  UIManager& hud = UIManager::Instance();
  hud.HideOverlay(false);
  // The camera call is a toggle, so it is made only while the camera is on; otherwise leaving the
  // price mode would switch it on.
  if (ItemArea* area = pointingArea.TryGet(); area && area->PriceCameraActive()) area->ToggleChangePriceCamera();
  SceneReferences::Get().player->interacting = false;
  buttons::Remove(returnBtn);
  OnItemBoxStopPointing();
}

void Container::OnItemBoxStopPointing() {
  if (UIManager* hud = UIManager::TryInstance()) hud->ShowInfoBox(false, nullptr, 0, nullptr, nullptr);
}

}  // namespace game
