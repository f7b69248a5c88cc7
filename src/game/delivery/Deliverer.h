#pragma once
// The delivery of ordered goods. Only the spot that other parts read is here so
// far; the order queue comes with the delivery.

#include "engine/scene/World.h"

namespace game {

class Deliverer : public engine::Component {
 public:
  // The fallback spot for lost objects and for saved ones found below the world.
  engine::Ref<engine::Transform> spawnPoint;

  ENGINE_CLASS(Deliverer, engine::Component, (spawnPoint), (), ())
};

}  // namespace game
