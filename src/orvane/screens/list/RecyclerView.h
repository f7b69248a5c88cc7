#pragma once
// The recycler view with one item per row (vertical) or column (horizontal),
// laid out by a row or column layout on the content. Each item is measured once,
// when it first gets a cell; items never measured count with the average.

#include <map>

#include "orvane/screens/list/RecyclerViewBase.h"

namespace Orvane::UI {

class RecyclerView final : public RecyclerViewBase {
 public:
  engine::LinearLayout* LayoutGroup() const override { return _layoutGroup.TryGet(); }
  void SetLayoutGroup(engine::LinearLayout* group) { _layoutGroup = group; }
  float Spacing() const override { return _layoutGroup->Spacing(); }

  void Cleanup() override;
  // Measures the cell too: its root must be a rectangle with a layout input.
  engine::Node& CreateCell(int dataIndex) override;

 protected:
  float CalculateBeforeInvisibleAreaSize(float viewportPosMin, int& cellCount) override;
  float CalculateAfterInvisibleAreaSize(int startDataIndex) override;
  // Fails with KeyNotFoundError for an item never measured.
  float GetCellSize(int dataIndex) const override;
  int GetCellCountInGroup() const override { return 1; }

 private:
  engine::Ref<engine::LinearLayout> _layoutGroup;
  std::map<int, float> _cellSizes;
  float _cellSizeAverage = 0;
  float cellSizeSum_ = 0;

  ENGINE_CLASS(RecyclerView, RecyclerViewBase, (), (), (_layoutGroup))
};

}  // namespace Orvane::UI
