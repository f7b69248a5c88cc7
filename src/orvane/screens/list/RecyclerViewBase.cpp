/*
 * Matches the set of cells to the scrolled area whenever the scroll view reports a move. An update
 * finds the first visible item, creates cells until the view is filled, hands back the others, and
 * writes the hidden room into the layout group's padding. Subclasses supply the sizes, and the two
 * providers supply and fill the cells. Without both providers an update does nothing.
 */
#include "orvane/screens/list/RecyclerViewBase.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

void RecyclerViewBase::Created() {
  _scrollView = GetComponent<engine::ScrollView>();
  if (!_scrollView) throw engine::NullReferenceError("A recycler view needs a scroll view on its own object.");
  _cellManager = CellManager(_scrollView->Content());
  engine::LinearLayout* group = LayoutGroup();
  if (!group) throw engine::NullReferenceError("A recycler view needs a layout group on its content.");
  engine::Padding padding = group->GetPadding();
  bool vertical = _scrollDirection == ScrollDirection::Vertical;
  // The layout's own padding must be saved now, because updates overwrite it with the hidden room.
  // It adds to a value set beforehand.
  BeforePadding += static_cast<int>(vertical ? padding.top : padding.left);
  AfterPadding += static_cast<int>(vertical ? padding.bottom : padding.right);
  OnAwake();
}

void RecyclerViewBase::Enabled() {
  _scrollView->onValueChanged.AddListener(engine::Bind<&RecyclerViewBase::OnScrolled>(this));
}

void RecyclerViewBase::Disabled() {
  if (engine::ScrollView* view = _scrollView.TryGet())
    view->onValueChanged.RemoveListener(engine::Bind<&RecyclerViewBase::OnScrolled>(this));
}

float RecyclerViewBase::ScrollPosition() const {
  engine::Vec2 at = _scrollView->Content()->AnchoredPosition();
  // Scrolling forward moves the content up (y grows) or left (x falls), so x = -120 means position
  // 120.
  return _scrollDirection == ScrollDirection::Vertical ? at.y : -at.x;
}

float RecyclerViewBase::ViewLength() const {
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (!rect) throw engine::InvalidCastError("Unable to cast object of type 'Transform' to type 'RectTransform'.");
  return rect->Size()[Axis()];
}

void RecyclerViewBase::UpdateContents() {
  if (!CellProvider() || !DataProvider()) return;
  float start = ScrollPosition(), end = start + ViewLength();
  int first = 0;
  float before = CalculateBeforeInvisibleAreaSize(start, first);
  std::vector<int> visible;
  int afterStart = DataCount;
  float position = before;
  for (int i = first, inGroup = 0, perGroup = GetCellCountInGroup(); i < DataCount; ++i) {
    if (!HasCell(i)) CreateCell(i);
    visible.push_back(i);
    if (++inGroup < perGroup) continue;
    inGroup = 0;
    position += Spacing() + GetCellSize(i);
    // Tested only after a full group, so a group is never split. From 55 with steps of 45 and an
    // end of 190, the position runs 100, 145, 190, 235: four items get cells, since 190 is not
    // past the end. If the items run out first, afterStart stays DataCount and only the end
    // padding remains.
    if (position > end) {
      afterStart = i + 1;
      break;
    }
  }
  float after = CalculateAfterInvisibleAreaSize(afterStart);
  ReleaseHidden(visible);
  ApplyInvisibleAreas(before, after);
}

void RecyclerViewBase::ReleaseHidden(const std::vector<int>& visible) {
  // Copied because RemoveCell changes the manager's list during the loop. The visible indices were
  // gathered in ascending order, as the binary search requires. Cells made only to measure skipped
  // items are handed back here too.
  std::vector<int> existing = _cellManager.DataIndices();
  for (int index : existing) {
    if (std::binary_search(visible.begin(), visible.end(), index)) continue;
    engine::Node& cell = _cellManager.GetCell(index).GetNode();
    _cellManager.RemoveCell(index);
    CellProvider()->ReleaseCell(cell);
  }
}

void RecyclerViewBase::ApplyInvisibleAreas(float before, float after) {
  engine::LinearLayout& group = *LayoutGroup();
  engine::Padding padding = group.GetPadding();
  float& leading = _scrollDirection == ScrollDirection::Vertical ? padding.top : padding.left;
  float& trailing = _scrollDirection == ScrollDirection::Vertical ? padding.bottom : padding.right;
  // Fractions are cut off, so 55.8 becomes 55. Both references point into the local copy, and the
  // group changes only at SetPadding.
  leading = static_cast<float>(static_cast<int>(before));
  trailing = static_cast<float>(static_cast<int>(after));
  group.SetPadding(padding);
}

void RecyclerViewBase::Reload() {
  // Being virtual, this also drops whatever a subclass has cached, such as measured sizes.
  Cleanup();
  UpdateContents();
}

void RecyclerViewBase::RefreshData() {
  for (int index : std::vector<int>(_cellManager.DataIndices()))
    DataProvider()->SetupCell(index, _cellManager.GetCell(index).GetNode());
}

void RecyclerViewBase::RefreshDataAt(int dataIndex) {
  // An item without a cell needs nothing now, as CreateCell fills it when it comes into view.
  if (HasCell(dataIndex)) DataProvider()->SetupCell(dataIndex, _cellManager.GetCell(dataIndex).GetNode());
}

engine::Node* RecyclerViewBase::GetCellIfExists(int dataIndex) const {
  return HasCell(dataIndex) ? &_cellManager.GetCell(dataIndex).GetNode() : nullptr;
}

void RecyclerViewBase::Cleanup() {
  // With no cells the provider is not touched, so Reload can run before one is set.
  for (int index : std::vector<int>(_cellManager.DataIndices()))
    CellProvider()->ReleaseCell(_cellManager.GetCell(index).GetNode());
  _cellManager.ClearCells();
}

void RecyclerViewBase::SetNormalizedPosition(float normalizedPosition) {
  engine::Vec2 now = _scrollView->NormalizedPosition();
  // The scroll view counts its vertical position from the bottom, hence the flip: 0.25 from the
  // top becomes 0.75. The other axis keeps its value.
  if (_scrollDirection == ScrollDirection::Horizontal)
    _scrollView->SetNormalizedPosition({normalizedPosition, now.y});
  else
    _scrollView->SetNormalizedPosition({now.x, 1 - normalizedPosition});
}

engine::Node& RecyclerViewBase::CreateCell(int dataIndex) {
  engine::Node& cell = CellProvider()->GetCell(dataIndex);
  // Filled before it is registered, so an override that measures the returned cell sees its
  // content. The index must not have a cell yet, or AddCell throws.
  DataProvider()->SetupCell(dataIndex, cell);
  _cellManager.AddCell(dataIndex, cell.GetTransform());
  return cell;
}

}  // namespace Orvane::UI
