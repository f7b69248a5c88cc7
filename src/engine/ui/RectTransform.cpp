/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * The setters store their values and end in Apply, which writes the position and, when the
 * rectangle differs from the last one applied, marks it for layout and applies the child
 * rectangles. LocalChanged works the other way, deriving the anchored position from a local
 * position set elsewhere; writing_ keeps it from answering this class's own writes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
  Node* parent = GetNode().Parent();
  return parent ? dynamic_cast<RectTransform*>(&parent->GetTransform()) : nullptr;
}

// Computed afresh through the parent rectangles at every call. With a parent 400 wide, anchors at
// 0.25 and 0.75 and a size delta of -20, the width is 400 * 0.5 - 20 = 180.
engine::Rect RectTransform::Rect() const {
  RectTransform* parent = ParentRect();
  Vec2 parentSize = parent ? parent->Size() : Vec2(0);
  Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  engine::Rect area = parent ? parent->Rect() : engine::Rect{};
  return area.Min() + area.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Apply() {
  Vec3 local = LocalPosition();
  Vec2 placed = AnchorReference() + anchoredPosition_;
  if (placed != Vec2(local)) {
    writing_ = true;
    SetLocalPosition({placed, local.z});
    writing_ = false;
  }
  // Children depend on this rectangle's size and pivot, not on its position, so a plain move stops
  // here.
  engine::Rect rect = Rect();
  if (rect == applied_) return;
  applied_ = rect;
  layout::MarkForRebuild(*this);
  for (Node* child : GetNode().Children())
    if (auto* childRect = dynamic_cast<RectTransform*>(&child->GetTransform())) childRect->Apply();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  anchorMin_ = anchor;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  anchorMax_ = anchor;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  Apply();
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  anchoredPosition_ = Vec2(position);
  // Without the flag, LocalChanged would replace the new anchored position with one derived from
  // the old x and y.
  writing_ = true;
  SetLocalPosition({Vec2(LocalPosition()), position.z});
  writing_ = false;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  sizeDelta_ = size;
  Apply();
}

// Moves the lower-left corner while the upper-right one stays. With pivot 0.5, position 0 and size
// delta 100, an offset of -30 is a change of 20: size delta 80, position 10, and the other corner
// still at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (Vec2(1) - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 change = offset - OffsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  Apply();
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
  engine::Rect r = Rect();
  return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
          Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  std::array<Vec3, 4> corners = LocalCorners();
  for (Vec3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  int i = static_cast<int>(axis);
  RectTransform* parent = ParentRect();
  float parentSize = parent ? parent->Size()[i] : 0.0f;
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  // Hung from the top with inset 10, size 40 and pivot 0.5, the pivot lies at -10 - 20 = -30.
  anchoredPosition_[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Apply();
}

void RectTransform::Created() {
  lastParent_ = GetNode().Parent();
  Apply();
}

void RectTransform::Enabled() { MarkParentLayout(); }

void RectTransform::Disabled() { MarkParentLayout(); }

void RectTransform::LocalChanged() {
  if (!writing_) anchoredPosition_ = Vec2(LocalPosition()) - AnchorReference();
}

void RectTransform::HierarchyChanged() {
  // lastParent_ still names the old parent here, whose layout must be redone without this node, so
  // it is replaced afterwards.
  if (Node* old = lastParent_.TryGet())
    if (auto* oldRect = dynamic_cast<RectTransform*>(&old->GetTransform())) layout::MarkForRebuild(*oldRect);
  lastParent_ = GetNode().Parent();
  MarkParentLayout();
  Apply();
}

void RectTransform::MarkParentLayout() {
  if (RectTransform* parent = ParentRect()) layout::MarkForRebuild(*parent);
}

}  // namespace engine
