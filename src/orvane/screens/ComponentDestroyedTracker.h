#pragma once
// Calls back once when its object is destroyed.

#include "engine/core/Event.h"
#include "orvane/core/GameComponent.h"

namespace Orvane {

class ComponentDestroyedTracker final : public GameComponent {
 public:
  engine::Event<> Callback;

 protected:
  void Destroyed() override { Callback.Invoke(); }

  ENGINE_CLASS_NOFIELDS(ComponentDestroyedTracker, GameComponent)
};

}  // namespace Orvane
