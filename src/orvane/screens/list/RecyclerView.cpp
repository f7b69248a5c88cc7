/*
 * Measures items along the scroll axis and turns the sizes into the room before and after the
 * visible ones. Creating a cell records its size and updates the running average. The room before
 * is exact, as unmeasured items get a cell on the way, while the room after uses the average for
 * them.
 */
#include "orvane/screens/list/RecyclerView.h"

#include <fmt/format.h>

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

void RecyclerView::Cleanup() {
  RecyclerViewBase::Cleanup();
  _cellSizes.clear();
  _cellSizeAverage = cellSizeSum_ = 0;
}

engine::Node& RecyclerView::CreateCell(int dataIndex) {
  engine::Node& cell = RecyclerViewBase::CreateCell(dataIndex);
  auto* rect = dynamic_cast<engine::RectTransform*>(&cell.GetTransform());
  if (!rect) throw engine::InvalidCastError("Unable to cast object of type 'Transform' to type 'RectTransform'.");
  bool measurable = std::any_of(cell.Components().begin(), cell.Components().end(),
                                [](const auto& c) { return dynamic_cast<const engine::LayoutInput*>(c.get()); });
  if (!measurable) throw engine::InvalidOperationError("RecyclerView cells must have the IMeasurable.");
  float size = engine::layout::MeasurePreferredSize(*rect, Axis());
  auto [at, added] = _cellSizes.try_emplace(dataIndex, size);
  // An item that gets a cell again replaces its old size: with 40 and 60 stored, measuring the
  // second as 80 moves the sum from 100 to 120 and the average to 60.
  cellSizeSum_ += size - (added ? 0 : std::exchange(at->second, size));
  _cellSizeAverage = cellSizeSum_ / static_cast<float>(_cellSizes.size());
  return cell;
}

float RecyclerView::CalculateBeforeInvisibleAreaSize(float viewportPosMin, int& cellCount) {
  cellCount = 0;
  auto size = static_cast<float>(BeforePadding);
  for (; cellCount < DataCount; ++cellCount) {
    if (!_cellSizes.contains(cellCount)) CreateCell(cellCount);
    float step = _cellSizes.at(cellCount) + Spacing();
    // With padding 10, steps of 45 and the view starting at 100, item 0 is skipped (55) and item 1
    // reaches 100, so the result is 55 and item 1.
    if (size + step >= viewportPosMin) break;
    size += step;
  }
  return size;
}

float RecyclerView::CalculateAfterInvisibleAreaSize(int startDataIndex) {
  auto size = static_cast<float>(AfterPadding);
  for (int i = startDataIndex; i < DataCount; ++i) {
    auto it = _cellSizes.find(i);
    size += (it == _cellSizes.end() ? _cellSizeAverage : it->second) + Spacing();
  }
  return size;
}

float RecyclerView::GetCellSize(int dataIndex) const {
  auto it = _cellSizes.find(dataIndex);
  if (it == _cellSizes.end())
    throw engine::KeyNotFoundError(fmt::format("The given key '{}' was not present in the dictionary.", dataIndex));
  return it->second;
}

}  // namespace Orvane::UI
