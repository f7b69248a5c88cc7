/*
 * Sends a physics body that hits or enters the volume back to the deliverer's spawn point, with
 * solid and trigger contacts sharing one path.
 */
#include "game/props/Underbound.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/delivery/Deliverer.h"
#include "game/store/SceneReferences.h"

namespace game {

void Underbound::CollisionBegan(const engine::Collision& collision) { Return(*collision.collider); }

void Underbound::TriggerEntered(engine::Collider& other) { Return(other); }

void Underbound::Return(engine::Collider& collider) {
  engine::Rigidbody* body = collider.AttachedRigidbody();
  Deliverer* deliverer = SceneReferences::Get().deliverer.TryGet();
  // A collider without a rigidbody, such as fixed scenery, stays where it is.
  if (!body || !deliverer) return;
  body->SetPosition(deliverer->spawnPoint->Position());
}

}  // namespace game
