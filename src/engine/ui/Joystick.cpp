/*
 * Turns one finger's position, or the W A S D keys, into a direction and moves the handle to show
 * it. finger_ decides between them: at 0 or above the pointer events set input_, at -1 the keys
 * are read afresh. Both sources pass through Shaped, so they obey the same axes and dead zone.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace engine {

RectTransform* Joystick::Base() const {
  if (RectTransform* base = base_.TryGet()) return base;
  return dynamic_cast<RectTransform*>(&GetTransform());
}

Vec2 Joystick::Direction() const {
  if (!IsActiveAndEnabled()) return Vec2(0);
  return finger_ >= 0 ? input_ : Shaped(KeyboardDirection());
}

Vec2 Joystick::KeyboardDirection() const {
  const Input& input = input::Get();
  auto axis = [&](Key positive, Key negative) {
    return (input.GetKey(positive) ? 1.0f : 0.0f) - (input.GetKey(negative) ? 1.0f : 0.0f);
  };
  return {axis(Key::D, Key::A), axis(Key::W, Key::S)};
}

Vec2 Joystick::Shaped(Vec2 raw) const {
  if (axes_ == JoystickAxes::Horizontal) raw.y = 0;
  if (axes_ == JoystickAxes::Vertical) raw.x = 0;
  // Measured after the unused axis is dropped. Deflections past the dead zone are not rescaled,
  // only cut to length 1: W with D gives (1, 1), which becomes about (0.71, 0.71).
  float length = glm::length(raw);
  if (length <= deadZone_) return Vec2(0);
  return length > 1 ? raw / length : raw;
}

void Joystick::MoveTo(Vec2 screenPoint) {
  RectTransform* base = Base();
  Vec2 local;
  if (!base || !ui::ScreenToLocal(*base, screenPoint, local)) return;
  engine::Rect r = base->Rect();
  Vec2 radius = r.Size() * 0.5f;
  if (radius.x <= 0 || radius.y <= 0) return;
  // Each axis is divided by its own half size, so 50 right of the centre of a base 200 wide gives
  // 0.5.
  input_ = Shaped((local - r.Center()) / radius);
  PlaceHandle(input_);
}

void Joystick::PlaceHandle(Vec2 direction) {
  RectTransform* handle = handle_.TryGet();
  RectTransform* base = Base();
  if (handle && base) handle->SetAnchoredPosition(direction * base->Size() * 0.5f * handleRange_);
}

void Joystick::OnPointerDown(PointerEventData& data) {
  if (finger_ >= 0) return;  // another finger holds it
  finger_ = data.fingerId;
  MoveTo(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
  if (data.fingerId == finger_) MoveTo(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (data.fingerId == finger_) Release();
}

void Joystick::Release() {
  finger_ = -1;
  input_ = Vec2(0);
  PlaceHandle(Vec2(0));
}

void Joystick::SetShown(bool shown) {
  if (!shown) Release();
  GetNode().SetActive(shown);
}

void Joystick::Frame() {
  // With no finger down the handle follows the keys, and returns to the centre when they are let
  // go.
  if (finger_ < 0) PlaceHandle(Direction());
}

}  // namespace engine
