/*
 * Converts a running index over the active children into a cell, then writes that cell as the
 * child's local pose.
 */
#include "engine/scene/GridArrangement.h"

#include "engine/scene/Node.h"

namespace engine {

void GridArrangement::SetCounts(int columns, int rows) {
  // Arrange divides by both counts, so zero must never be stored.
  columns_ = std::max(columns, 1);
  rows_ = std::max(rows, 1);
}

void GridArrangement::Arrange() const {
  auto centred = [](int i, int count, float cell) {
    return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * cell;
  };
  int index = 0;
  for (Node* child : GetNode().Children()) {
    if (!child->ActiveSelf()) continue;
    // With 2 columns and 3 rows, index 7 gives column 1, row 0, layer 1.
    int column = index % columns_, row = index / columns_ % rows_, layer = index / (columns_ * rows_);
    Transform& t = child->GetTransform();
    t.SetLocalPosition({centred(column, columns_, cellSize_.x), static_cast<float>(layer) * cellSize_.y,
                        centred(row, rows_, cellSize_.z)});
    t.SetLocalRotation(QuatIdentity());
    ++index;
  }
}

}  // namespace engine
