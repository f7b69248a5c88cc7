#pragma once
// The catch volume under the store: a body that falls onto it goes back to the delivery spot.

#include "engine/scene/World.h"

namespace game {

class Underbound : public engine::Component {
 protected:
  void CollisionBegan(const engine::Collision& collision) override;
  void TriggerEntered(engine::Collider& other) override;

 private:
  void Return(engine::Collider& collider);

  ENGINE_CLASS_NOFIELDS(Underbound, engine::Component)
};

}  // namespace game
