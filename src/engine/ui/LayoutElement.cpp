/*
 * Lets a node state its own layout sizes, or fit its rectangle to the sizes its inputs report. The
 * setters store a value and mark the rectangle for layout, so nothing moves until a layout runs.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::MarkDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) layout::MarkForRebuild(*rect);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  ignoreLayout_ = ignore;
  MarkDirty();
}

void LayoutElement::SetMinSize(Vec2 size) {
  minSize_ = size;
  MarkDirty();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
  preferredSize_ = size;
  MarkDirty();
}

void LayoutElement::SetFlexibleSize(Vec2 size) {
  flexibleSize_ = size;
  MarkDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  layoutPriority_ = priority;
  MarkDirty();
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
  // All three sizes stay at -1, so the node's other inputs decide.
  if (ignoreLayout_) return {};
  return {minSize_[axis], preferredSize_[axis], flexibleSize_[axis]};
}

void ContentSizeFitter::MarkDirty() {
  if (RectTransform* rect = Rect()) layout::MarkForRebuild(*rect);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
  horizontalFit_ = fit;
  MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
  verticalFit_ = fit;
  MarkDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
  RectTransform* rect = Rect();
  FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
  if (!rect || fit == FitMode::Unconstrained) return;
  // These are the winning sizes among the node's live inputs, so a rebuild calculates the inputs
  // before it runs the fitter.
  float size = fit == FitMode::MinSize ? layout::MinSize(*rect, axis) : layout::PreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), size);
}

void ContentSizeFitter::ManualUpdate() {
  RectTransform* rect = Rect();
  if (!rect) throw InvalidOperationError("a size fitter needs a node made with a RectTransform");
  // Called directly, so the fit applies even when this component is disabled, which a rebuild
  // would pass over. The rebuild then lays out the subtree within the new size.
  SetLayout(0);
  SetLayout(1);
  layout::Rebuild(*rect);
}

}  // namespace engine
