#pragma once
// One slot layout of a shelf area: its slots in fill order, and their heights.

#include <vector>

#include "engine/scene/World.h"
#include "game/store/ItemSO.h"

namespace game {

class AreaTypeGrid : public engine::Component {
 public:
  // The slots, in fill order; a slot is free while it has no child.
  std::vector<engine::Ref<engine::Transform>> itemStorePos;
  AreaType type = AreaType::Grid9;
  // The slots' local heights, filled on the first frame.
  std::vector<float> posY;

  // Set-up tools: the layout's children become its slots, in child order or reversed.
  void GrabChild();
  void GrabChildReverse();
  // The first free slot; none when every slot is taken.
  engine::Transform* FirstFreeSlot() const;

 protected:
  void FirstFrame() override;

  ENGINE_CLASS(AreaTypeGrid, engine::Component, (itemStorePos, type, posY, GrabChild, GrabChildReverse), (), ())
};

}  // namespace game
