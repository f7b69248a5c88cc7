/*
 * Places equal cells row by row, in a block that is aligned as a whole. CellCounts turns the
 * constraint into columns and rows for both measuring and placing. A flexible grid's height
 * depends on its current width, so the width has to be set before the height is calculated.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>

namespace engine {
namespace {
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
  cellSize_ = size;
  MarkDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  MarkDirty();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  constraintCount_ = std::max(1, count);
  MarkDirty();
}

int GridLayout::FittingCells(int axis) const {
  // n cells have only n - 1 gaps, so one spacing is added to the room: 320 wide without padding,
  // cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a
  // cell that just fits.
  float room = Rect().Size()[axis] - PaddingAlong(axis) + spacing_[axis] + 0.001f;
  return std::max(1, static_cast<int>(std::floor(room / (cellSize_[axis] + spacing_[axis]))));
}

float GridLayout::BlockSize(int axis, int cells) const {
  return cellSize_[axis] * static_cast<float>(cells) + spacing_[axis] * static_cast<float>(std::max(0, cells - 1));
}

Vec2i GridLayout::CellCounts(int children) const {
  switch (constraint_) {
    case GridConstraint::FixedColumnCount:
      return {constraintCount_, CeilDiv(children, constraintCount_)};
    case GridConstraint::FixedRowCount:
      return {CeilDiv(children, constraintCount_), constraintCount_};
    case GridConstraint::Flexible:
      break;
  }
  int columns = FittingCells(0);
  return {columns, CeilDiv(children, columns)};
}

void GridLayout::CalculateLayoutInput(int axis) {
  int children = static_cast<int>(LayoutChildren().size());
  float padding = PaddingAlong(axis);
  // The width is still to be set, so a roughly square grid is preferred: 10 children ask for 4
  // columns, with one cell as the minimum.
  if (axis == 0 && constraint_ == GridConstraint::Flexible) {
    float preferred = BlockSize(0, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children)))));
    SetTotals(0, padding + cellSize_.x, padding + std::max(cellSize_.x, preferred), -1);
    return;
  }
  float size = padding + BlockSize(axis, CellCounts(children)[axis]);
  SetTotals(axis, size, size, -1);
}

void GridLayout::SetLayout(int axis) {
  std::vector<RectTransform*> children = LayoutChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  Vec2i cells = CellCounts(count);
  int perRow = std::clamp(cells.x, 1, count);
  // Only occupied cells count for the alignment: 5 children with 4 fixed rows make 2 columns, and
  // so 3 used rows.
  Vec2i used{perRow, std::clamp(cells.y, 1, CeilDiv(count, perRow))};
  float start = StartOffset(axis, BlockSize(axis, used[axis]));
  for (int i = 0; i < count; ++i) {
    int place = axis == 0 ? i % perRow : i / perRow;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                      start + (cellSize_[axis] + spacing_[axis]) * static_cast<float>(place), cellSize_[axis]);
  }
}

}  // namespace engine
