#pragma once
// An on/off switch: a toggle whose knob slides from one end of its track to the
// other, the track taking the colour of the state.

#include "engine/ui/Toggle.h"

namespace engine {

class Switch final : public Toggle {
 public:
  // The knob, a child of the track hung at the middle of its height.
  RectTransform* Knob() const { return knob_.TryGet(); }
  void SetKnob(Ref<RectTransform> knob);
  Graphic* Track() const { return track_.TryGet(); }
  void SetTrack(Ref<Graphic> track);
  void SetTrackColors(const Color& off, const Color& on);
  // The gap between the knob and the end of the track it rests at.
  void SetKnobInset(float inset);
  // Where the knob is now: 0 at the off end, 1 at the on end.
  float KnobPosition() const { return position_; }

 protected:
  void Frame() override;
  void ShowValue(bool instant) override;

 private:
  void Place();

  Ref<RectTransform> knob_;
  Ref<Graphic> track_;
  Color offColor_ = Color::Hex(0xB8B2A8);
  Color onColor_ = Color::Hex(0x1F6F6B);
  float knobInset_ = 4;
  float position_ = 0;

  ENGINE_CLASS(Switch, Toggle, (), (), (knob_, track_, offColor_, onColor_, knobInset_))
};

}  // namespace engine
