#pragma once
// The rectangle of an interface node: anchors in its parent's rectangle, a pivot,
// and offsets from the anchors. The node's local x and y follow from them, and a
// change of size moves the children that are anchored to the edges at once.

#include <array>
#include <cstdint>

#include "engine/scene/Transform.h"

namespace engine {

enum class RectEdge { Left, Right, Bottom, Top };
// 0 horizontal, 1 vertical: the layout code indexes vectors with it.
enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Transform {
 public:
  // Fractions of the parent's rectangle that the corners hang from.
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  // The point of the rectangle (fractions of its size) that sits at the anchored position.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // The pivot's offset from the point the anchors give.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 AnchoredPosition3D() const { return {anchoredPosition_, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vec3 position);
  // The size beyond the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  // The lower-left and upper-right corners relative to their anchors.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }
  void SetOffsetMax(Vec2 offset);

  // The rectangle in the node's own space, the pivot at the origin.
  engine::Rect Rect() const;
  Vec2 Size() const { return Rect().Size(); }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> LocalCorners() const;
  std::array<Vec3, 4> WorldCorners() const;

  // Sets the size along an axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Hangs the rectangle from one edge of the parent, `inset` in from it.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // The parent's rectangle; null when the parent is a plain transform or there is none.
  RectTransform* ParentRect() const;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void LocalChanged() override;
  void HierarchyChanged() override;

 private:
  // Where the pivot sits in the parent's space when the anchored position is zero.
  Vec2 AnchorReference() const;
  // Writes the local position from the parent's rectangle and passes a new size on to the children.
  void Apply();
  void MarkParentLayout();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{100};
  Vec2 pivot_{0.5f};
  engine::Rect applied_;
  bool writing_ = false;
  Ref<Node> lastParent_;
  // The layout queue's mark while the rectangle waits in it (see CanvasSystem).
  uint64_t layoutMark_ = 0;
  friend class CanvasSystem;

  ENGINE_CLASS(RectTransform, Transform, (), (), (anchorMin_, anchorMax_, anchoredPosition_, sizeDelta_, pivot_))
};

}  // namespace engine
