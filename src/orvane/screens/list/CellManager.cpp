/*
 * Keeps the list's live cells sorted by data index and puts their transforms in the same order
 * under the content. Two parallel vectors hold the indices and the index-cell pairs, so one binary
 * search over the first gives the position in both. Adding and removing must therefore change both
 * at the same place.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "orvane/screens/list/RecyclerViewBase.h"

namespace Orvane::UI {

// Gives the first place whose index is not smaller, which is also where a new index belongs: with
// 3, 5, 9 stored, 5 gives 1, 6 gives 2 and 10 gives 3, the end.
size_t RecyclerViewBase::CellManager::PlaceOf(int dataIndex) const {
  return static_cast<size_t>(std::lower_bound(_dataIndices.begin(), _dataIndices.end(), dataIndex) -
                             _dataIndices.begin());
}

void RecyclerViewBase::CellManager::MoveNextTo(engine::Transform& cell, const engine::Transform& neighbour,
                                               bool after) {
  int target = neighbour.SiblingIndex() + (after ? 1 : 0);
  // Taking the cell out from before its neighbour moves the neighbour down one. A cell at 1 going
  // before a neighbour at 4 thus needs target 3.
  if (cell.SiblingIndex() < neighbour.SiblingIndex()) --target;
  cell.SetSiblingIndex(target);
}

bool RecyclerViewBase::CellManager::Contains(int dataIndex) const {
  return std::binary_search(_dataIndices.begin(), _dataIndices.end(), dataIndex);
}

engine::Transform& RecyclerViewBase::CellManager::GetCell(int dataIndex) const {
  if (!Contains(dataIndex)) throw engine::KeyNotFoundError(fmt::format("Data Index {} has no cell.", dataIndex));
  return *_children[PlaceOf(dataIndex)].second;
}

void RecyclerViewBase::CellManager::AddCell(int dataIndex, engine::Transform& cell) {
  if (Contains(dataIndex))
    throw engine::InvalidOperationError(fmt::format("Data Index {} is already added.", dataIndex));
  size_t place = PlaceOf(dataIndex);
  // The parent comes first, since sibling indices compare only under one parent.
  cell.SetParent(_parent.Get(), false);
  // Next to its neighbours among the cells, so that other children of the content
  // (handed-back cells a provider keeps there) do not upset the order.
  if (place < _children.size())
    MoveNextTo(cell, *_children[place].second, false);
  else if (place > 0)
    MoveNextTo(cell, *_children[place - 1].second, true);
  _dataIndices.insert(_dataIndices.begin() + static_cast<std::ptrdiff_t>(place), dataIndex);
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(place), {dataIndex, &cell});
}

void RecyclerViewBase::CellManager::RemoveCell(int dataIndex) {
  if (!Contains(dataIndex)) return;
  size_t place = PlaceOf(dataIndex);
  _dataIndices.erase(_dataIndices.begin() + static_cast<std::ptrdiff_t>(place));
  _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(place));
}

void RecyclerViewBase::CellManager::ClearCells() {
  _dataIndices.clear();
  _children.clear();
}

}  // namespace Orvane::UI
