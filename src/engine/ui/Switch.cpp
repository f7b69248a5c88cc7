#include "engine/ui/Switch.h"

#include "engine/scene/World.h"

namespace engine {
namespace {
// Seconds the knob takes from one end to the other; panels open with the game paused, so real time.
constexpr float kSlideSeconds = 0.15f;
}  // namespace

void Switch::SetKnob(Ref<RectTransform> knob) {
  knob_ = knob;
  ShowValue(true);
}

void Switch::SetTrack(Ref<Graphic> track) {
  track_ = track;
  ShowValue(true);
}

void Switch::SetTrackColors(const Color& off, const Color& on) {
  offColor_ = off;
  onColor_ = on;
  Place();
}

void Switch::SetKnobInset(float inset) {
  knobInset_ = inset;
  Place();
}

void Switch::ShowValue(bool instant) {
  Toggle::ShowValue(instant);
  if (instant) position_ = IsOn() ? 1.0f : 0.0f;
  Place();
}

void Switch::Frame() {
  Toggle::Frame();
  float target = IsOn() ? 1.0f : 0.0f;
  if (position_ == target) return;
  position_ = mathf::MoveTowards(position_, target, GetWorld().GetTime().unscaledDeltaTime / kSlideSeconds);
  Place();
}

void Switch::Place() {
  if (RectTransform* knob = Knob()) {
    // Anchor and pivot move together, so the knob rests inside the track at both ends.
    knob->SetAnchorMin({position_, 0.5f});
    knob->SetAnchorMax({position_, 0.5f});
    knob->SetPivot({position_, 0.5f});
    knob->SetAnchoredPosition({knobInset_ * (1 - 2 * position_), knob->AnchoredPosition().y});
  }
  if (Graphic* track = Track()) track->SetColor(Lerp(offColor_, onColor_, position_));
}

}  // namespace engine
