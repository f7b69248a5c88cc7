#pragma once
// The customers' manager. Here so far: the store-open flag that gates spawning,
// which the store sign flips; the spawning itself comes with the customers.

#include "engine/scene/World.h"

namespace game {

class GameManager : public engine::Component {
 public:
  // The store is open: customers spawn and the clock runs.
  bool autoSpawn = false;

  void ToggleAutoSpawn() { autoSpawn = !autoSpawn; }

  ENGINE_CLASS(GameManager, engine::Component, (autoSpawn, ToggleAutoSpawn), (), ())
};

}  // namespace game
