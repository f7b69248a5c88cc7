#pragma once
// The on-screen joystick: a handle that one finger moves inside a round base,
// giving horizontal and vertical axes in [-1, 1] past a dead zone. With no
// finger on it, W A S D drive it. Code can release it and show or hide it.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class JoystickAxes { Both, Horizontal, Vertical };

class Joystick final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  // Zero while the joystick is hidden or disabled.
  Vec2 Direction() const;
  bool IsHeld() const { return finger_ >= 0; }

  void SetBase(Ref<RectTransform> base) { base_ = base; }
  void SetHandle(Ref<RectTransform> handle) { handle_ = handle; }
  // How far the handle travels, as a share of the base's radius.
  void SetHandleRange(float range) { handleRange_ = range; }
  // Deflections below this share of the full throw count as none.
  float DeadZone() const { return deadZone_; }
  void SetDeadZone(float deadZone) { deadZone_ = mathf::Clamp01(deadZone); }
  void SetAxes(JoystickAxes axes) { axes_ = axes; }

  // Lets go by code: the axes return to zero and the finger that held it is ignored until it lifts.
  void Release();
  bool IsShown() const { return GetNode().ActiveSelf(); }
  void SetShown(bool shown);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Frame() override;
  void Disabled() override { Release(); }

 private:
  void MoveTo(Vec2 screenPoint);
  Vec2 Shaped(Vec2 raw) const;
  void PlaceHandle(Vec2 direction);
  Vec2 KeyboardDirection() const;
  RectTransform* Base() const;

  Ref<RectTransform> base_;
  Ref<RectTransform> handle_;
  float handleRange_ = 1;
  float deadZone_ = 0.1f;
  JoystickAxes axes_ = JoystickAxes::Both;
  int finger_ = -1;
  Vec2 input_{0};

  ENGINE_CLASS(Joystick, Component, (Release), (), (base_, handle_, handleRange_, deadZone_, axes_))
};

}  // namespace engine
