/*
 * Swallows a destroyable pickable: Take freezes it, sinks and shrinks it by tweens, destroys it
 * when the shrinking ends, and meanwhile lifts the lid from the height FirstFrame recorded.
 */
#include "game/props/TrashBin.h"

#include "engine/async/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/player/Pickable.h"

namespace game {
namespace {
constexpr float kSinkSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLidLift = 0.4f;
constexpr float kLidSeconds = 0.2f;
constexpr float kLidOpenSeconds = 0.6f;

Pickable* PickableOf(const engine::Collider& collider) {
  if (auto* pickable = collider.GetComponent<Pickable>()) return pickable;
  // The collider may sit on a child of the object, so the body it belongs to is tried as well.
  engine::Rigidbody* body = collider.AttachedRigidbody();
  return body ? body->GetComponent<Pickable>() : nullptr;
}
}  // namespace

void TrashBin::FirstFrame() { baseCapPos = cap->LocalPosition().y; }

void TrashBin::SetOutlines(bool on) {
  for (const engine::Ref<engine::Outline>& ref : outlines)
    if (engine::Outline* outline = ref.TryGet()) outline->SetEnabled(on);
}

void TrashBin::Take(engine::Collider& collider) {
  Pickable* pickable = PickableOf(collider);
  if (!pickable || !pickable->destroyable) return;
  collider.SetEnabled(false);
  // Swallowed once, whatever else of it touches the bin while it shrinks.
  pickable->destroyable = false;
  // Physics would otherwise pull the object away from the tween's path.
  pickable->Body().SetKinematic(true);
  Notification::Show(LocalizationStringManager::Get().itemRecycled, Notification::kInfo);
  engine::Transform& object = pickable->GetTransform();
  engine::tween::Move(object, pos->Position(), kSinkSeconds);
  // The object may be destroyed before the tween ends, so the callback holds a reference it can
  // test.
  engine::Ref<engine::Node> node(pickable->GetNode());
  engine::tween::Scale(object, 0.0f, kShrinkSeconds).OnComplete([node] {
    if (engine::Node* gone = node.TryGet()) engine::Destroy(*gone);
  });
  LiftLid();
  getTrash.Invoke();
}

void TrashBin::LiftLid() {
  engine::Transform& lid = *cap;
  // Both targets count from the recorded height, so repeated lifts do not creep upward. The lid
  // starts down after 0.6 seconds and is shut at 0.8.
  engine::tween::LocalMoveY(lid, baseCapPos + kLidLift, kLidSeconds);
  engine::tween::LocalMoveY(lid, baseCapPos, kLidSeconds).SetDelay(kLidOpenSeconds);
}

}  // namespace game
