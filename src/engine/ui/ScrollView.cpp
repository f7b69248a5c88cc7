/*
 * Drags, wheel steps and per-frame motion all end in MoveContent, which places the content and
 * reports its new normalized place through Changed. Limits are worked out in the viewport's space:
 * ContentBounds and ViewBounds give the two rectangles, and Overshoot gives the correction that
 * brings the content back. A drag records its start in OnBeginDrag, places the content from it in
 * OnDrag, and leaves the speed measured by AfterFrame for the glide after release. AfterFrame also
 * springs elastic content back to its edge.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {
// Velocities below this many units per second stop.
constexpr float kRestingSpeed = 1;
// How strongly a drag past the edge is held back (the rubber band's stiffness).
constexpr float kRubberStiffness = 0.55f;
// How fast the measured drag velocity follows the finger.
constexpr float kVelocityFollow = 10;

// Damps a pull past the edge so that it nears viewSize but does not reach it, keeping the sign of
// the pull. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  float held = 1 - 1 / (std::abs(overStretch) * kRubberStiffness / viewSize + 1);
  return held * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the elastic edge's return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  // An approximation of exp(-x) that stays between 0 and 1 for a positive step, so a long frame
  // does not make the spring blow up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The step reached or passed the target, so it lands exactly there and the speed becomes 0;
  // otherwise the content would swing to the other side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}
}  // namespace

// Null when no viewport is set and the view's own transform is not a RectTransform; the bounds
// below are then empty.
RectTransform* ScrollView::Viewport() const {
  if (RectTransform* viewport = viewport_.TryGet()) return viewport;
  return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

ScrollView::Span ScrollView::ViewBounds() const {
  RectTransform* viewport = Viewport();
  if (!viewport) return {};
  engine::Rect r = viewport->Rect();
  return {r.Min(), r.Max()};
}

ScrollView::Span ScrollView::ContentBounds() const {
  RectTransform* content = Content();
  RectTransform* viewport = Viewport();
  if (!content || !viewport) return {};
  // Starts inside out, so the first corner sets both ends. Taking all corners in the viewport's
  // space accounts for the content's scale, and rotated content counts as its enclosing box.
  Span span{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (Vec3 corner : content->WorldCorners()) {
    Vec2 p(viewport->InverseTransformPoint(corner));
    span.min = glm::min(span.min, p);
    span.max = glm::max(span.max, p);
  }
  // Content smaller than the view counts as view-sized, held at its pivot's side.
  Vec2 excess = ViewBounds().Size() - span.Size();
  for (int axis = 0; axis < 2; ++axis)
    if (excess[axis] > 0) {
      // Content 60 tall in a view of 100 has an excess of 40. With a pivot y of 1 all of it is
      // added below, so the content rests at the top; with 0.5 each side gets 20.
      span.min[axis] -= excess[axis] * content->Pivot()[axis];
      span.max[axis] += excess[axis] * (1 - content->Pivot()[axis]);
    }
  return span;
}

// Tests the content as if already moved by delta, without moving it. A content minimum of 10
// against a view minimum of 0 gives -10. Axes that do not scroll give 0, and since ContentBounds
// is padded to the view's size, one correction per axis is enough.
Vec2 ScrollView::Overshoot(Vec2 delta) const {
  Vec2 offset(0);
  if (movement_ == MovementType::Unrestricted) return offset;
  Span content = ContentBounds(), view = ViewBounds();
  content.min += delta;
  content.max += delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    if (content.min[axis] > view.min[axis])
      offset[axis] = view.min[axis] - content.min[axis];
    else if (content.max[axis] < view.max[axis])
      offset[axis] = view.max[axis] - content.max[axis];
  }
  return offset;
}

// The nearest allowed anchored position. Overshoot takes a movement, not a place, hence the
// subtraction of the current position.
Vec2 ScrollView::Restricted(Vec2 position) const {
  RectTransform* content = Content();
  if (!content || movement_ == MovementType::Unrestricted) return position;
  return position + Overshoot(position - content->AnchoredPosition());
}

void ScrollView::MoveContent(Vec2 position) {
  RectTransform* content = Content();
  if (!content) return;
  Vec2 now = content->AnchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) content->SetAnchoredPosition(position);
  // Called even when the position stayed the same, because a resized content or viewport also
  // changes the normalized place.
  Changed();
}

Vec2 ScrollView::NormalizedPosition() {
  Span content = ContentBounds(), view = ViewBounds();
  Vec2 position(0);
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = content.Size()[axis] - view.Size()[axis];
    // With nothing hidden the division would be by about zero, so the answer is 0 or 1. Otherwise,
    // a view minimum of 0, a content minimum of -50 and 200 hidden units give 50 / 200 = 0.25.
    position[axis] = hidden <= 0.001f ? (view.min[axis] > content.min[axis] ? 1.0f : 0.0f)
                                      : (view.min[axis] - content.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  RectTransform* content = Content();
  if (!content) return;
  Span bounds = ContentBounds(), view = ViewBounds();
  Vec2 anchored = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Moves the content's minimum to position * hidden units before the view's minimum. With 200
    // hidden and a minimum of -50, position 1 adds 0 - 200 + 50 = -150, so the minimum ends at
    // -200.
    anchored[axis] += view.min[axis] - position[axis] * hidden - bounds.min[axis];
  }
  // Without this a glide under way would carry the content off the place just set.
  velocity_ = Vec2(0);
  if (anchored != content->AnchoredPosition()) content->SetAnchoredPosition(anchored);
  Changed();
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::Changed() {
  Vec2 position = NormalizedPosition();
  if (position == reported_) return;
  // Stored before the listeners run, so a listener that sets the same place again does not start
  // another round.
  reported_ = position;
  onValueChanged.Invoke(position);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0); }

void ScrollView::OnBeginDrag(PointerEventData& data) {
  // While one finger drags, a second one cannot take over; OnDrag and OnEndDrag check the finger
  // recorded here.
  RectTransform* content = Content();
  // From where the finger went down, so the content stays under it from the first pixel.
  if (!content || dragging_ || !ui::ScreenToLocal(*Viewport(), data.pressPosition, pointerStart_)) return;
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
  dragFinger_ = data.fingerId;
}

void ScrollView::OnDrag(PointerEventData& data) {
  RectTransform* content = Content();
  Vec2 pointer;
  if (!content || !dragging_ || data.fingerId != dragFinger_ || !ui::ScreenToLocal(*Viewport(), data.position, pointer))
    return;
  // Measured from the start of the drag, not from the last event, so neither rounding nor the
  // rubber band's damping builds up.
  Vec2 position = contentStart_ + pointer - pointerStart_;
  Vec2 offset = Overshoot(position - content->AnchoredPosition());
  position += offset;
  // The position is at the edge by now, and the damped part of the pull is added back. In a view
  // of 100, an offset of -100 leaves the content about 35.5 past the edge.
  if (movement_ == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], ViewBounds().Size()[axis]);
  MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEventData& data) {
  if (data.fingerId == dragFinger_) dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
  RectTransform* content = Content();
  if (!content) return;
  // A step away from the player shows what lies above; a one-axis list takes either wheel axis.
  Vec2 delta(data.scrollDelta.x, -data.scrollDelta.y);
  // The larger of the two wheel movements wins, so a sideways wheel also moves a vertical list.
  if (vertical_ && !horizontal_) delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
  if (horizontal_ && !vertical_) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0};
  velocity_ = Vec2(0);
  // Restricted applies to elastic views too, so the wheel stops at the edge without stretching
  // past it.
  MoveContent(Restricted(content->AnchoredPosition() + delta * scrollSensitivity_));
}

void ScrollView::AfterFrame() {
  RectTransform* content = Content();
  if (!content) return;
  // Unscaled time keeps the glide and the spring independent of the game's time scale.
  float dt = GetWorld().GetTime().unscaledDeltaTime;
  Vec2 offset = Overshoot(Vec2(0));
  if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring works even with inertia off. It takes over the glide's speed, so content flung
      // past an edge slows down and returns smoothly.
      if (movement_ == MovementType::Elastic && offset[axis] != 0) {
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], velocity_[axis], elasticity_, dt);
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // 1000 units per second fall to 135.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    MoveContent(movement_ == MovementType::Clamped ? Restricted(position) : position);
  }
  // Blends the speed of this frame into the running one, about a sixth at 60 frames per second, so
  // one uneven frame does not decide the glide. The cap of 1 keeps a long frame from overshooting
  // the measured speed.
  if (dragging_ && inertia_ && dt > 0)
    velocity_ = glm::mix(velocity_, (content->AnchoredPosition() - previousPosition_) / dt,
                         std::min(1.0f, dt * kVelocityFollow));
  // Kept up to date outside drags too, so the first speed measured in a drag spans one frame.
  previousPosition_ = content->AnchoredPosition();
}

// Drops a drag in progress, so enabling the view again neither resumes it nor continues an old
// glide.
void ScrollView::Disabled() {
  dragging_ = false;
  velocity_ = Vec2(0);
}

}  // namespace engine
