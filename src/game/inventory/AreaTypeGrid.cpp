/*
 * Collects a layout's child transforms as slots and finds the first one without a child.
 */
#include "game/inventory/AreaTypeGrid.h"

#include <ranges>

namespace game {

void AreaTypeGrid::GrabChild() {
  // Appends to the slots already listed.
  for (engine::Node* child : GetNode().Children()) itemStorePos.emplace_back(child->GetTransform());
}

void AreaTypeGrid::GrabChildReverse() {
  for (engine::Node* child : std::views::reverse(GetNode().Children()))
    itemStorePos.emplace_back(child->GetTransform());
}

engine::Transform* AreaTypeGrid::FirstFreeSlot() const {
  // Slots whose transform is gone are skipped.
  for (const auto& slot : itemStorePos)
    if (engine::Transform* t = slot.TryGet(); t && t->ChildCount() == 0) return t;
  return nullptr;
}

void AreaTypeGrid::FirstFrame() {
  posY.clear();
  // posY[i] belongs to itemStorePos[i], so every slot must be set by now.
  for (const auto& slot : itemStorePos) posY.push_back(slot->LocalPosition().y);
}

}  // namespace game
