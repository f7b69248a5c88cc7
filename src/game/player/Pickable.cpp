/*
 * Takes one object through being carried: a tap hands it to Player::PickUp, which calls Picked;
 * PickableUpdate then looks for a trash bin at the view centre, and OnThrow either moves the
 * object into that bin or pushes it away. Picked and Dropped switch the layer, set or clear picker
 * and raise the matching event.
 */
#include "game/player/Pickable.h"

#include "engine/async/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/player/Player.h"
#include "game/props/TrashBin.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
constexpr float kThrowForward = 5;
constexpr float kThrowUp = 2;
constexpr float kIntoBinSeconds = 0.5f;
const engine::Vec2 kViewCentre{0.5f, 0.5f};
}  // namespace

engine::Rigidbody& Pickable::Body() {
  if (engine::Rigidbody* cached = body.TryGet()) return *cached;
  auto* found = GetComponent<engine::Rigidbody>();
  if (!found) found = &GetNode().AddComponent<engine::Rigidbody>();
  body = found;
  return *found;
}

void Pickable::MoveToLayer(const char* layerName) {
  int from = GetNode().Layer();
  int to = engine::layers::NameToLayer(layerName);
  if (to < 0 || to == from) return;
  // Children on other layers keep theirs: with the object on 8, a child on 8 moves and one on 5
  // stays.
  GetNode().Walk([from, to](engine::Node& node) {
    if (node.Layer() == from) node.SetLayer(to);
  });
}

void Pickable::Picked(Player& holder) {
  MoveToLayer("FirstPerson");
  picker = holder;
  picked.Invoke();
}

void Pickable::Dropped() {
  AimAtBin(nullptr);
  MoveToLayer("Pickable");
  picker = nullptr;
  dropped.Invoke();
}

void Pickable::PickableUpdate() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  auto filter = engine::QueryFilter::Layers(engine::layers::Mask({"Default"}));
  auto hit = engine::physics::Get().Raycast(camera->ViewportPointToRay(kViewCentre), kReach, filter);
  engine::Collider* collider = hit ? hit->collider.TryGet() : nullptr;
  AimAtBin(collider ? collider->GetComponent<TrashBin>() : nullptr);
}

// A bin aimed at before that is no longer aimed at stops showing it; the one aimed at shows it every frame.
void Pickable::AimAtBin(TrashBin* bin) {
  TrashBin* previous = trashBin.TryGet();
  if (previous && previous != bin) previous->OnStopPointing();
  trashBin = bin;
  if (bin) bin->OnPointed();
}

void Pickable::OnThrow() {
  GetTransform().SetParent(nullptr, true);
  engine::Rigidbody& rigidbody = Body();
  if (TrashBin* bin = trashBin.TryGet()) {
    // Kinematic, so that gravity and collisions do not pull against the tween.
    rigidbody.SetKinematic(true);
    engine::tween::Move(GetTransform(), bin->cap->Position(), kIntoBinSeconds);
  } else {
    rigidbody.SetKinematic(false);
    engine::Camera* camera = engine::Camera::Main();
    engine::Vec3 forward = camera ? camera->GetTransform().Forward() : GetTransform().Forward();
    // With a level view the impulse is 5 ahead and 2 up; being an impulse, it moves a heavier body
    // more slowly.
    rigidbody.AddForce(forward * kThrowForward + engine::axis::up * kThrowUp, engine::ForceMode::Impulse);
  }
  // Comes last because it clears trashBin, which the branch above reads.
  Dropped();
}

void Pickable::OnTapped() {
  // The base call hides the hint and raises tapped before the object goes into the hand.
  Interactable::OnTapped();
  SceneReferences::Get().player->PickUp(*this);
}

void Pickable::ShowHint() {
  UIManager& hud = UIManager::Instance();
  hud.LoadSP(kIconBox);
  hud.ShowInteractHint(LocalizationStringManager::Get().pickableString);
}

}  // namespace game
