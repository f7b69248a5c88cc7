#pragma once
// Layout groups place a node's children: in a row, in a column, or in a grid,
// inside padding, with spacing, aligned as a block, and (for rows and columns)
// sized from the children's own minimum, preferred and flexible sizes.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};
BOOST_DESCRIBE_STRUCT(Padding, (), (left, right, top, bottom))

class LayoutGroup : public Component, public LayoutInput, public LayoutController {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(const Padding& padding);
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);
  LayoutSizes GetLayoutSizes(int axis) const override { return totals_[axis]; }
  RectTransform& Rect() const;

 protected:
  // The children that take part: active, with a rectangle, and not set to ignore layout.
  std::vector<RectTransform*> LayoutChildren() const;
  void SetTotals(int axis, float min, float preferred, float flexible) { totals_[axis] = {min, preferred, flexible}; }
  // Where a block this large starts, from the left or the top, after padding and alignment.
  float StartOffset(int axis, float blockSize) const;
  float PaddingAlong(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
  // Places a child `position` in from the left (axis 0) or the top (axis 1) of this rectangle.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  void MarkDirty();
  void Enabled() override { MarkDirty(); }
  void Disabled() override { MarkDirty(); }

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  LayoutSizes totals_[2];

  ENGINE_CLASS(LayoutGroup, Component, (), (), (padding_, childAlignment_))
};

// The shared rule of rows and columns.
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  // Whether the group sets the children's sizes (else it only places them).
  bool ChildControlsSize(RectAxis axis) const { return Controls(static_cast<int>(axis)); }
  void SetChildControlsSize(RectAxis axis, bool control);
  // Whether the children share out spare room even when none asks for it.
  bool ChildForceExpand(RectAxis axis) const { return Expands(static_cast<int>(axis)); }
  void SetChildForceExpand(RectAxis axis, bool expand);

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
  bool Expands(int axis) const { return axis == 0 ? expandWidth_ : expandHeight_; }
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  void SetAcross(int axis, const std::vector<RectTransform*>& children);
  void SetAlong(int axis, const std::vector<RectTransform*>& children);

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = true, controlHeight_ = true;
  bool expandWidth_ = true, expandHeight_ = true;

  ENGINE_CLASS(LinearLayout, LayoutGroup, (), (),
               (spacing_, controlWidth_, controlHeight_, expandWidth_, expandHeight_))
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
  ENGINE_CLASS_NOFIELDS(HorizontalLayout, LinearLayout)
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
  ENGINE_CLASS_NOFIELDS(VerticalLayout, LinearLayout)
};

}  // namespace engine
