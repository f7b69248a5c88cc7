#pragma once
// The layout of the interaction buttons: fixed slots, and a free layout where
// buttons line up in the order they were registered.

#include <vector>

#include "engine/scene/World.h"

namespace game {

class InteractionBox : public engine::Component {
 public:
  // The fixed button positions, from index 0.
  std::vector<engine::Ref<engine::Transform>> slots;
  // The free layout.
  engine::Ref<engine::Transform> layout;

  // -1 gives the free layout, otherwise the fixed slot of that index.
  engine::Transform& GetSlot(int slotIndex) const {
    return slotIndex == -1 ? *layout : *slots.at(static_cast<size_t>(slotIndex));
  }

  ENGINE_CLASS(InteractionBox, engine::Component, (slots, layout), (), ())
};

// A marker on the scene's button area; it has no fields and no behaviour.
class InteractionButtonManager : public engine::Component {
  ENGINE_CLASS_NOFIELDS(InteractionButtonManager, engine::Component)
};

}  // namespace game
