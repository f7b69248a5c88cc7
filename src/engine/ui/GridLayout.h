#pragma once
// A grid of equal cells filled row by row from the upper left (catalogue pages).

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout final : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  // Flexible fits as many columns as the width allows.
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint, int count);
  int ConstraintCount() const { return constraintCount_; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  // Cells that fit along an axis in the rectangle as it is now.
  int FittingCells(int axis) const;
  float BlockSize(int axis, int cells) const;
  Vec2i CellCounts(int children) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;

  ENGINE_CLASS(GridLayout, LayoutGroup, (), (), (cellSize_, spacing_, constraint_, constraintCount_))
};

}  // namespace engine
