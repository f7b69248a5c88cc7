#pragma once
// The on-screen interaction key: set while a finger holds it, squashed while pressed.
// The pointing code reads isPressing to use (or hold) the object under the crosshair.

#include "engine/async/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class DynamicButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  bool isPressing = false;

  void PointerDown();
  void PointerUp();
  void OnPointerDown(engine::PointerEventData&) override { PointerDown(); }
  void OnPointerUp(engine::PointerEventData&) override { PointerUp(); }

 protected:
  void Disabled() override { isPressing = false; }

 private:
  void ScaleTo(float scale);
  engine::Tween scaleTween_;

  ENGINE_CLASS(DynamicButton, engine::Component, (isPressing, PointerDown, PointerUp), (), ())
};

}  // namespace game
