#pragma once
// A virtualised scroll list: only the items that overlap the visible area have a
// cell; the room of the items before and after them is the layout group's
// padding, so the scroll range stays that of the whole list. Cells come from a
// cell provider and go back to it; a data provider fills them.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "orvane/core/GameComponent.h"
#include "orvane/screens/Held.h"

namespace Orvane::UI {

enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };

// Where cells come from: the provider may pool them.
class IRecyclerViewCellProvider {
 public:
  virtual ~IRecyclerViewCellProvider() = default;
  virtual engine::Node& GetCell(int dataIndex) = 0;
  // A cell that is no longer shown; it must stop taking part in the content's layout.
  virtual void ReleaseCell(engine::Node& cell) = 0;
};

class IRecyclerViewDataProvider {
 public:
  virtual ~IRecyclerViewDataProvider() = default;
  virtual void SetupCell(int dataIndex, engine::Node& cell) = 0;
};

class RecyclerViewBase : public GameComponent {
 public:
  // The cells that exist, by ascending data index, under the scroll view's content.
  class CellManager {
   public:
    explicit CellManager(engine::Transform* parent = nullptr) : _parent(parent) {}
    bool Contains(int dataIndex) const;
    engine::Transform& GetCell(int dataIndex) const;
    // Places the cell under the content, among the others by its index; an index
    // added already fails with InvalidOperationError.
    void AddCell(int dataIndex, engine::Transform& cell);
    void RemoveCell(int dataIndex);
    // Forgets the cells without touching them.
    void ClearCells();
    const std::vector<int>& DataIndices() const { return _dataIndices; }

   private:
    size_t PlaceOf(int dataIndex) const;
    static void MoveNextTo(engine::Transform& cell, const engine::Transform& neighbour, bool after);
    std::vector<std::pair<int, engine::Ref<engine::Transform>>> _children;
    std::vector<int> _dataIndices;
    engine::Ref<engine::Transform> _parent;
  };

  engine::ScrollView* ScrollView() const { return _scrollView.TryGet(); }
  ScrollDirection GetScrollDirection() const { return _scrollDirection; }
  void SetScrollDirection(ScrollDirection direction) { _scrollDirection = direction; }
  // Null until set, or once a component provider is gone.
  IRecyclerViewCellProvider* CellProvider() const { return cellProvider_ ? cellProvider_->Get() : nullptr; }
  IRecyclerViewDataProvider* DataProvider() const { return dataProvider_ ? dataProvider_->Get() : nullptr; }
  void SetCellProvider(IRecyclerViewCellProvider& provider) {
    cellProvider_ = Held<IRecyclerViewCellProvider>::Object(provider);
  }
  void SetCellProvider(std::shared_ptr<IRecyclerViewCellProvider> provider) {
    cellProvider_ = Held<IRecyclerViewCellProvider>::Shared(std::move(provider));
  }
  void SetDataProvider(IRecyclerViewDataProvider& provider) {
    dataProvider_ = Held<IRecyclerViewDataProvider>::Object(provider);
  }
  void SetDataProvider(std::shared_ptr<IRecyclerViewDataProvider> provider) {
    dataProvider_ = Held<IRecyclerViewDataProvider>::Shared(std::move(provider));
  }
  int BeforePadding = 0;
  int AfterPadding = 0;
  int DataCount = 0;

  virtual engine::LinearLayout* LayoutGroup() const = 0;
  virtual float Spacing() const = 0;

  // Brings the cells in line with the visible area; every move of the content runs it.
  void UpdateContents();
  void Reload();
  // Fills every cell again (sizes are not measured again).
  void RefreshData();
  void RefreshDataAt(int dataIndex);
  engine::Node* GetCellIfExists(int dataIndex) const;
  // Hands every cell back and forgets them.
  virtual void Cleanup();
  // 0 is the start of the list (top or left), 1 its end.
  void SetNormalizedPosition(float normalizedPosition);
  // Makes, fills and registers the item's cell.
  virtual engine::Node& CreateCell(int dataIndex);

 protected:
  RecyclerViewBase() = default;
  // Takes the scroll view, the content and the layout group's padding; fails
  // with NullReferenceError without a scroll view or a layout group.
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  virtual void OnAwake() {}

  // The room before the first visible item, and that item in `cellCount`.
  virtual float CalculateBeforeInvisibleAreaSize(float viewportPosMin, int& cellCount) = 0;
  virtual float CalculateAfterInvisibleAreaSize(int startDataIndex) = 0;
  virtual float GetCellSize(int dataIndex) const = 0;
  virtual int GetCellCountInGroup() const = 0;

  int Axis() const { return _scrollDirection == ScrollDirection::Vertical ? 1 : 0; }
  CellManager& Cells() { return _cellManager; }
  bool HasCell(int dataIndex) const { return _cellManager.Contains(dataIndex); }

 private:
  void OnScrolled(engine::Vec2) { UpdateContents(); }
  float ScrollPosition() const;
  float ViewLength() const;
  void ApplyInvisibleAreas(float before, float after);
  void ReleaseHidden(const std::vector<int>& visible);

  engine::Ref<engine::ScrollView> _scrollView;
  ScrollDirection _scrollDirection = ScrollDirection::Vertical;
  CellManager _cellManager;
  std::optional<Held<IRecyclerViewCellProvider>> cellProvider_;
  std::optional<Held<IRecyclerViewDataProvider>> dataProvider_;

  ENGINE_CLASS(RecyclerViewBase, GameComponent, (), (), (_scrollDirection))
};

}  // namespace Orvane::UI
