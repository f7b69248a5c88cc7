#pragma once
// Layout elements override the sizes a node reports to its layout group, and
// size fitters size a node to what its own content asks for.

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutElement final : public Component, public LayoutInput {
 public:
  // A node that ignores layout is left where it is by its parent's group.
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore);
  // Width and height; a negative value leaves the say to the node's other inputs.
  Vec2 MinSize() const { return minSize_; }
  void SetMinSize(Vec2 size);
  Vec2 PreferredSize() const { return preferredSize_; }
  void SetPreferredSize(Vec2 size);
  Vec2 FlexibleSize() const { return flexibleSize_; }
  void SetFlexibleSize(Vec2 size);
  void SetLayoutPriority(int priority);

  LayoutSizes GetLayoutSizes(int axis) const override;
  int LayoutPriority() const override { return layoutPriority_; }

 protected:
  void Enabled() override { MarkDirty(); }
  void Disabled() override { MarkDirty(); }

 private:
  void MarkDirty();

  bool ignoreLayout_ = false;
  Vec2 minSize_{-1};
  Vec2 preferredSize_{-1};
  Vec2 flexibleSize_{-1};
  int layoutPriority_ = 1;

  ENGINE_CLASS(LayoutElement, Component, (), (),
               (ignoreLayout_, minSize_, preferredSize_, flexibleSize_, layoutPriority_))
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public LayoutController {
 public:
  FitMode HorizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode fit);
  FitMode VerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode fit);
  // Applies the horizontal fit, then the vertical one, then lays the node's subtree out at once.
  void ManualUpdate();

  void SetLayout(int axis) override;
  bool ControlsSelf() const override { return true; }

 protected:
  void Enabled() override { MarkDirty(); }
  void Disabled() override { MarkDirty(); }

 private:
  RectTransform* Rect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }
  void MarkDirty();

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;

  ENGINE_CLASS(ContentSizeFitter, Component, (ManualUpdate), (), (horizontalFit_, verticalFit_))
};

}  // namespace engine
