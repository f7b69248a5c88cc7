/*
 * Runs the crosshair and the one held object. Each frame takes one of three paths: a held object
 * gets its PickableUpdate, busy hands only stop pointing, and free hands cast a ray and call
 * OnPointed on the interactable at the nearest hit. That call can lead through Pickable::OnTapped
 * back into PickUp, which fills pickupObject and sets interacting. Throw and PlaceObject clear
 * interacting themselves and leave the reference and the button to ReleaseHeld. The hit and
 * collider arrays are reused buffers, so their contents matter only right after a query.
 */
#include "game/player/Player.h"

#include "engine/async/Tween.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/inventory/ItemBox.h"
#include "game/player/Pickable.h"
#include "game/sound/AudioManager.h"
#include "game/store/ItemSO.h"

namespace game {
namespace {
constexpr float kIntoHandSeconds = 0.2f;
constexpr float kPlaceSeconds = 0.5f;
// The throw is refused when something of collideMask is this near the held object,
const float kHeldClearance = 0.13f;
// or this near ahead of, or to the left of, the point this high above the player's feet.
constexpr float kThrowHeight = 1.4f;
constexpr float kAheadClearance = 0.2f;
constexpr float kLeftClearance = 0.7f;
const engine::Vec2 kViewCentre{0.5f, 0.5f};

void PlayPickUpSound(engine::Vec3 at) {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->pickUpSound, at);
}
}  // namespace

void Player::Frame() {
  if (Pickable* held = pickupObject.TryGet()) {
    // This also clears the object just picked up, which Point stored in pointingObject after its
    // tap.
    StopPointing();
    held->PickableUpdate();
  } else if (interacting) {
    StopPointing();
  } else {
    Point();
  }
}

void Player::Point() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  auto filter = engine::QueryFilter::Layers(interactableLayers);
  int count = engine::physics::Get().RaycastAll(camera->ViewportPointToRay(kViewCentre), internalHits,
                                                Interactable::kReach, filter);
  // Only the nearest hit counts: if it belongs to no interactable, one behind it is not reached.
  Interactable* target = count > 0 ? Interactable::Of(GetClosestHit(count)) : nullptr;
  if (!target) {
    if (UIManager* hud = UIManager::TryInstance()) hud->HideInteractHint();
    if (!pointingObject) return;
    StopPointing();
    if (itemBox) HideInfoPopup();
    return;
  }
  // A tap inside OnPointed can call PickUp, so pickupObject may be set from here on;
  // UpdateInfoPopup checks for that.
  target->OnPointed();
  Interactable* previous = pointingObject.TryGet();
  if (previous && previous != target) previous->OnStopPointing();
  pointingObject = target;
  UpdateInfoPopup(*target);
}

void Player::StopPointing() {
  if (Interactable* pointed = pointingObject.TryGet()) pointed->OnStopPointing();
  pointingObject = nullptr;
}

engine::RaycastHit Player::GetClosestHit(int count) const {
  // count must be at least 1, as Point makes sure, or an old hit would be returned. Distances 3,
  // 1.5 and 1.5 give index 1, because an equal one does not replace it.
  int closest = 0;
  for (int i = 1; i < count; ++i)
    if (internalHits[static_cast<size_t>(i)].distance < internalHits[static_cast<size_t>(closest)].distance)
      closest = i;
  return internalHits[static_cast<size_t>(closest)];
}

// A box with a product shows what it holds, unless the pick-up tutorial waits for it to be picked up,
// or the tap of this frame has just put it in the hands.
void Player::UpdateInfoPopup(Interactable& pointed) {
  auto* box = pointed.GetComponent<ItemBox>();
  // Set only for a box, so it still refers to the last box when the crosshair moves on to another
  // object.
  if (box) itemBox = box;
  ItemSO* product = box ? box->itemData.TryGet() : nullptr;
  UIManager* hud = UIManager::TryInstance();
  if (!hud) return;
  if (!product || box->picked.Count() > 0 || pickupObject.TryGet() == box) {
    hud->ShowInfoBox(false, nullptr, 0, nullptr, nullptr);
    return;
  }
  hud->ShowInfoBox(true, product, product->packageSize, product->boxData.boxSO.TryGet(), &box->GetNode());
}

void Player::HideInfoPopup() {
  itemBox = nullptr;
  if (UIManager* hud = UIManager::TryInstance()) hud->ShowInfoBox(false, nullptr, 0, nullptr, nullptr);
}

void Player::PickUp(Pickable& obj) {
  pickupObject = obj;
  interacting = true;
  obj.Body().SetKinematic(true);
  obj.GetTransform().SetParent(holdTransform.Get(), true);
  UIManager& hud = UIManager::Instance();
  throwBtn = hud.RegisterInteraction(LocalizationStringManager::Get().throwString, engine::Bind<&Player::Throw>(this));
  obj.Picked(*this);
  // offsetPos and offsetRot are relative to the hand, so the parent has to be set before these
  // tweens.
  engine::tween::LocalMove(obj.GetTransform(), obj.offsetPos, kIntoHandSeconds);
  engine::tween::LocalRotate(obj.GetTransform(), obj.offsetRot, kIntoHandSeconds);
  hud.HideInteractHint();
  PlayPickUpSound(obj.GetTransform().Position());
}

void Player::Throw() {
  Pickable* held = pickupObject.TryGet();
  if (!held) return;
  if (ThrowBlocked(*held)) {
    Notification::Show(LocalizationStringManager::Get().cantThrowHere, Notification::kRefusal);
    return;
  }
  interacting = false;
  held->OnThrow();
  ReleaseHeld();
  PlayPickUpSound(GetTransform().Position());
}

bool Player::ThrowBlocked(const Pickable& held) {
  engine::PhysicsWorld& physics = engine::physics::Get();
  auto filter = engine::QueryFilter::Layers(collideMask, engine::QueryTriggers::Ignore);
  if (physics.OverlapSphere(held.GetTransform().Position(), kHeldClearance, internalColliders, filter) > 0) return true;
  engine::Camera* camera = engine::Camera::Main();
  // Without a camera there are no view directions to test, so the sphere test alone decides.
  if (!camera) return false;
  const engine::Transform& view = camera->GetTransform();
  engine::Vec3 from = GetTransform().Position() + engine::axis::up * kThrowHeight;
  // Flattened onto the ground plane, so looking up or down does not shorten the reach: the ray
  // runs level, 1.4 above the player's position.
  engine::Vec3 ahead = engine::SafeNormalize(engine::ProjectOnPlane(view.Forward(), engine::axis::up));
  if (physics.Raycast(engine::Ray(from, ahead), kAheadClearance, filter)) return true;
  return physics.Raycast(engine::Ray(from, -view.Right()), kLeftClearance, filter).has_value();
}

void Player::PlaceObject(engine::Vec3 pos, engine::Vec3 rot, bool isKinematic) {
  Pickable* held = pickupObject.TryGet();
  if (!held) return;
  interacting = false;
  held->GetTransform().SetParent(nullptr, true);
  held->Body().SetKinematic(isKinematic);
  // Runs before the tweens, so listeners of dropped find the object not yet at pos.
  held->Dropped();
  engine::tween::Move(held->GetTransform(), pos, kPlaceSeconds);
  engine::tween::Rotate(held->GetTransform(), rot, kPlaceSeconds);
  ReleaseHeld();
}

void Player::ReleaseHeld() {
  pickupObject = nullptr;
  // throwBtn tells the interface which button to remove, so it is cleared only afterwards.
  if (UIManager* hud = UIManager::TryInstance()) hud->UnregisterInteraction(throwBtn);
  throwBtn = nullptr;
}

}  // namespace game
