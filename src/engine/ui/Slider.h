#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill and a
// handle, set by a tap on the track or by dragging (along either axis).

#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  AuthoredEvent<float> onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Sets the range; the value is kept inside it (and the listeners told when it moved).
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float Value() const { return value_; }
  // Sets the value within the range, and tells the listeners only when it changed.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  // The fill grows from the start of its parent; the handle moves along its parent.
  void SetFillRect(Ref<RectTransform> fill);
  void SetHandleRect(Ref<RectTransform> handle);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void Enabled() override;

 private:
  int Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void ShowValue();
  // The rectangle taps and drags are measured in.
  RectTransform* Track() const;
  void DragTo(Vec2 screenPoint);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vec2 grabOffset_{0};  // from the handle's centre to where it was grabbed, in the track's units

  ENGINE_CLASS(Slider, Selectable, (onValueChanged), (),
               (minValue_, maxValue_, wholeNumbers_, value_, direction_, fillRect_, handleRect_))
};

}  // namespace engine
