#include "game/inventory/AreaTypeGrid.h"

namespace game {

void AreaTypeGrid::GrabChild() {
  for (engine::Node* child : GetNode().Children()) itemStorePos.emplace_back(child->GetTransform());
}

void AreaTypeGrid::GrabChildReverse() {
  const auto& children = GetNode().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) itemStorePos.emplace_back((*it)->GetTransform());
}

engine::Transform* AreaTypeGrid::FirstFreeSlot() const {
  for (const auto& slot : itemStorePos)
    if (engine::Transform* t = slot.TryGet(); t && t->ChildCount() == 0) return t;
  return nullptr;
}

void AreaTypeGrid::FirstFrame() {
  posY.clear();
  for (const auto& slot : itemStorePos) posY.push_back(slot->LocalPosition().y);
}

}  // namespace game
