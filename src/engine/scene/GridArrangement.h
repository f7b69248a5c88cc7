#pragma once
// Lays a node's active children out in a grid of equal cells, centred across x and
// z on the node and stacked up from it: along x first, then z, then up. A child is
// set upright in its cell. The goods in a box sit in one.

#include "engine/scene/Component.h"

namespace engine {

class GridArrangement final : public Component {
 public:
  Vec3 CellSize() const { return cellSize_; }
  void SetCellSize(Vec3 size) { cellSize_ = size; }
  // Cells along x and along z in one layer; at least 1.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  void SetCounts(int columns, int rows);

  // Puts every active child in its cell now.
  void Arrange() const;

 private:
  Vec3 cellSize_{0.1f};
  int columns_ = 1;
  int rows_ = 1;
  ENGINE_CLASS(GridArrangement, Component, (), (), (cellSize_, columns_, rows_))
};

}  // namespace engine
