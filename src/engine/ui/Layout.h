#pragma once
// How interface elements size each other. Inputs (texts, images, layout groups,
// layout elements) report minimum, preferred and flexible sizes; controllers
// (layout groups, size fitters) set rectangles from them. A rebuild works out
// widths before heights, since a wrapped text's height follows its width.

#include "engine/core/Math.h"

namespace engine {

class Node;
class RectTransform;

// Where content sits in its box; also the child alignment of layout groups.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// The fraction along an axis (0 horizontal: left 0, right 1; 1 vertical: top 0, bottom 1).
float AlignmentOnAxis(TextAnchor anchor, int axis);

// Sizes along one axis; a negative value has no say.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

// A component that reports the sizes its node would like.
class LayoutInput {
 public:
  virtual ~LayoutInput() = default;
  // Called on the children before their parent, once per axis and rebuild.
  virtual void CalculateLayoutInput(int axis) {}
  virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
  // Among the inputs of one node, the highest priority with a say wins.
  virtual int LayoutPriority() const { return 0; }
};

// A component that sets rectangles: its own (a size fitter) or its children's (a layout group).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  // Controllers of their own rectangle run before those of the children on the same node.
  virtual bool ControlsSelf() const { return false; }
};

namespace layout {
// The node's sizes as the layout sees them (preferred is never below min).
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);
// Calculates the inputs of the subtree, then reads the preferred size (for lists that measure cells).
float MeasurePreferredSize(RectTransform& rect, int axis);
// Whether the node has a live layout group (so a change of its children re-lays it out).
bool HasLayoutGroup(const Node& node);

// Lays out the subtree now.
void Rebuild(RectTransform& rect);
// Queues the layout root above `rect` for the next layout pass; ignored during a rebuild.
void MarkForRebuild(RectTransform& rect);
}  // namespace layout

}  // namespace engine
