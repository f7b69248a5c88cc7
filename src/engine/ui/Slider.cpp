/*
 * Pointer positions become a share of the track in DragTo, then a value through
 * SetNormalizedValue, and Set clamps it, stores it and notifies. ShowValue goes the other way,
 * from the value to the anchors of the fill and the handle. OnPointerDown fixes the grab offset
 * that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
  // Needed even when the value stays: 5 moves from the half to the quarter mark when the range
  // grows from 0..10 to 0..20, and Set returns early then.
  ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  ShowValue();
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  ShowValue();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
  fillRect_ = fill;
  ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
  handleRect_ = handle;
  ShowValue();
}

float Slider::Clamped(float value) const {
  // The bounds are sorted first, so a range whose minimum is above its maximum still clamps.
  float v = mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
  float clamped = Clamped(value);
  if (clamped == value_) return;
  value_ = clamped;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  // An empty range counts as 0, avoiding a division by zero.
  return minValue_ == maxValue_ ? 0.0f : mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::ShowValue() {
  int axis = Axis();
  float t = NormalizedValue();
  // At t = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. The other axis
  // spans the whole parent.
  if (RectTransform* fill = fillRect_.TryGet()) {
    Vec2 lo(0), hi(1);
    (Reversed() ? lo[axis] : hi[axis]) = Reversed() ? 1 - t : t;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.TryGet()) {
    Vec2 lo(0), hi(1);
    // Both anchors meet at one point along the axis, so the handle moves without being stretched
    // by it.
    lo[axis] = hi[axis] = Reversed() ? 1 - t : t;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

// The handle's parent comes first because the grab offset is measured in that space; the fill's
// parent and the slider's own rectangle are fallbacks.
RectTransform* Slider::Track() const {
  if (RectTransform* handle = handleRect_.TryGet(); handle && handle->ParentRect()) return handle->ParentRect();
  if (RectTransform* fill = fillRect_.TryGet(); fill && fill->ParentRect()) return fill->ParentRect();
  return dynamic_cast<RectTransform*>(&GetTransform());
}

void Slider::DragTo(Vec2 screenPoint) {
  RectTransform* track = Track();
  Vec2 local;
  if (!track || !ui::ScreenToLocal(*track, screenPoint, local)) return;
  engine::Rect r = track->Rect();
  int axis = Axis();
  if (r.Size()[axis] <= 0) return;
  // On a track from -100 to 100, a pointer at 0 with a grab offset of 10 gives (0 - 10 + 100) /
  // 200 = 0.45.
  float t = mathf::Clamp01((local[axis] - grabOffset_[axis] - r.Min()[axis]) / r.Size()[axis]);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Cleared before DragTo can read it, so an earlier grip does not shift a tap on the track.
  grabOffset_ = Vec2(0);
  RectTransform* handle = handleRect_.TryGet();
  RectTransform* track = Track();
  Vec2 onHandle, onTrack;
  // A press on the handle keeps its grip; a press elsewhere on the track jumps there.
  if (handle && track && ui::ScreenToLocal(*handle, data.position, onHandle) && handle->Rect().Contains(onHandle) &&
      ui::ScreenToLocal(*track, data.position, onTrack)) {
    // The handle's centre in its parent's space, the same space as onTrack.
    Vec3 centre = handle->LocalPosition() + Vec3(handle->Rect().Center(), 0);
    grabOffset_ = onTrack - Vec2(centre);
  } else {
    DragTo(data.position);
  }
}

// The handle follows the finger at once, without waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) DragTo(data.position);
}

void Slider::Enabled() {
  Selectable::Enabled();
  ShowValue();
}

}  // namespace engine
