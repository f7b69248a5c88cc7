/*
 * Measures a row's or column's children and places them. CalculateLayoutInput adds up the
 * children's sizes on one axis and stores the totals; SetAlong, reached through SetLayout, divides
 * the group's real size by those totals, so measuring an axis has to come before laying it out.
 * Both steps use LayoutChildren and ChildSizes, which keeps the totals in agreement with what is
 * placed. The setters store a value and mark the rectangle for a rebuild; they move no child
 * themselves.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

RectTransform& LayoutGroup::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) throw InvalidOperationError("a layout group needs a node made with a RectTransform");
  return *rect;
}

void LayoutGroup::SetPadding(const Padding& padding) {
  padding_ = padding;
  MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  childAlignment_ = alignment;
  MarkDirty();
}

void LayoutGroup::MarkDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) layout::MarkForRebuild(*rect);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Node* child : GetNode().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
    if (!rect || !child->ActiveInHierarchy()) continue;
    auto* element = child->GetComponent<LayoutElement>();
    // The ignore flag counts only while its element is active and enabled; disabling the element
    // brings the child back into the group.
    if (element && element->IsActiveAndEnabled() && element->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  return children;
}

// blockSize excludes padding, which is subtracted here. With width 200, padding 10 left and 30
// right, a block of 100 and an alignment factor of 0.5, the surplus is 60 and the start 10 + 30 =
// 40.
float LayoutGroup::StartOffset(int axis, float blockSize) const {
  float surplus = Rect().Size()[axis] - blockSize - PaddingAlong(axis);
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LinearLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  MarkDirty();
}

void LinearLayout::SetChildControlsSize(RectAxis axis, bool control) {
  (axis == RectAxis::Horizontal ? controlWidth_ : controlHeight_) = control;
  MarkDirty();
}

void LinearLayout::SetChildForceExpand(RectAxis axis, bool expand) {
  (axis == RectAxis::Horizontal ? expandWidth_ : expandHeight_) = expand;
  MarkDirty();
}

// An uncontrolled child reports its size delta as both minimum and preferred. That is its full
// size once SetChildAlongAxis has brought its anchors together on the axis.
LayoutSizes LinearLayout::ChildSizes(const RectTransform& child, int axis) const {
  LayoutSizes s;
  if (Controls(axis)) {
    s = {layout::MinSize(child, axis), layout::PreferredSize(child, axis), layout::FlexibleSize(child, axis)};
  } else {
    s = {child.SizeDelta()[axis], child.SizeDelta()[axis], 0};
  }
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LinearLayout::CalculateLayoutInput(int axis) {
  bool across = vertical_ != (axis == 1);
  float padding = PaddingAlong(axis);
  float min = padding, preferred = padding, flexible = 0;
  std::vector<RectTransform*> children = LayoutChildren();
  for (RectTransform* child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    if (across) {
      min = std::max(min, s.min + padding);
      preferred = std::max(preferred, s.preferred + padding);
      flexible = std::max(flexible, s.flexible);
    } else {
      min += s.min + spacing_;
      preferred += s.preferred + spacing_;
      flexible += s.flexible;
    }
  }
  // The loop added a gap for each child, but n children have n - 1 gaps.
  if (!across && !children.empty()) {
    min -= spacing_;
    preferred -= spacing_;
  }
  SetTotals(axis, min, std::max(min, preferred), flexible);
}

void LinearLayout::SetLayout(int axis) {
  std::vector<RectTransform*> children = LayoutChildren();
  if (vertical_ != (axis == 1))
    SetAcross(axis, children);
  else
    SetAlong(axis, children);
}

void LinearLayout::SetAcross(int axis, const std::vector<RectTransform*>& children) {
  float size = Rect().Size()[axis];
  float inner = size - PaddingAlong(axis);
  for (RectTransform* child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    // With a size of 200 and 20 of padding, a child of minimum 50 and preferred 100 gets 100, or
    // the full 180 when its flexible size is above zero.
    float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
    float start = StartOffset(axis, required);
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, start, required);
    } else {
      float offset = (required - child->SizeDelta()[axis]) * AlignmentOnAxis(ChildAlignment(), axis);
      SetChildAlongAxis(*child, axis, start + offset, child->SizeDelta()[axis]);
    }
  }
}

// Children grow together from minimum towards preferred, and room beyond that is shared by
// flexible size. Two children of minimum 50 and preferred 100, with spacing 10 and no padding,
// total 110 and 210: at size 160 each gets 75; at 300, with flexible 1 each, 100 + 90 / 2 = 145.
void LinearLayout::SetAlong(int axis, const std::vector<RectTransform*>& children) {
  float size = Rect().Size()[axis];
  LayoutSizes totals = GetLayoutSizes(axis);
  float position = axis == 0 ? GetPadding().left : GetPadding().top;
  float perFlexible = 0;
  float surplus = size - totals.preferred;
  if (surplus > 0) {
    // With nothing flexible the block is aligned as a whole; padding comes off the total because
    // StartOffset subtracts it itself.
    if (totals.flexible == 0)
      position = StartOffset(axis, totals.preferred - PaddingAlong(axis));
    else
      perFlexible = surplus / totals.flexible;
  }
  float minToPreferred =
      totals.min != totals.preferred ? mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min)) : 0.0f;
  for (RectTransform* child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    float childSize = mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      float offset = (childSize - child->SizeDelta()[axis]) * AlignmentOnAxis(ChildAlignment(), axis);
      SetChildAlongAxis(*child, axis, position + offset, child->SizeDelta()[axis]);
    }
    position += childSize + spacing_;
  }
}

}  // namespace engine
