/*
 * Records the press in `isPressing` and animates the key between full size and 0.9 with one tween
 * at a time.
 */
#include "game/hud/DynamicButton.h"

#include "engine/scene/Transform.h"

namespace game {
namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.13f;
}  // namespace

void DynamicButton::PointerDown() {
  isPressing = true;
  // A quick second press starts from full size even if the key was still growing back.
  GetTransform().SetLocalScale(engine::Vec3(1));
  ScaleTo(kPressedScale);
}

void DynamicButton::PointerUp() {
  isPressing = false;
  ScaleTo(1);
}

void DynamicButton::ScaleTo(float scale) {
  // Two running tweens would both write the scale, so the old one ends first.
  scaleTween_.Kill();
  scaleTween_ = engine::tween::Scale(GetTransform(), scale, kPressSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace game
