#pragma once
// The scene's two events of the store services: the empty boxes were cleared away,
// and the cashier's hire was asked for.

#include "engine/core/Event.h"
#include "engine/scene/World.h"

namespace game {

class GlobalEvent : public engine::Component {
 public:
  engine::Event<> onUsingGarbageCollection;
  engine::Event<> onUsingHireCashier;

  ENGINE_CLASS_NOFIELDS(GlobalEvent, engine::Component)
};

}  // namespace game
