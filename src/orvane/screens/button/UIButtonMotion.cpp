// The press and release motions of the framework's button: the target scaled to
// a share of its default scale and back, at once or tweened, on press, on
// release, or as one pulse.

#include "orvane/screens/ScreenRoutines.h"
#include "orvane/screens/button/UIButton.h"

namespace Orvane::UI {

const UIButton::MotionData& UIButton::CurrentMotion() const {
  return !IsInteractable() && isMotionUnableInteract ? motionDataUnableInteract : motionData;
}

void UIButton::RunMotionPointerDown() {
  if (isMotion) MotionDown(CurrentMotion());
}

void UIButton::RunMotionPointerUp() {
  if (isMotion) MotionUp(CurrentMotion());
}

engine::Tween UIButton::ScaleTo(engine::Vec3 scale, const MotionData& data) {
  engine::Transform* affected = AffectObject();
  if (!affected) return {};
  return engine::tween::Scale(*affected, scale, data.duration).SetEase(data.ease).SetUnscaled(ignoreTimeScale);
}

void UIButton::MotionDown(const MotionData& data) {
  // The pressed scale has no depth, as the motion's two factors give.
  _endValue = {defaultScale_.x * data.scale.x, defaultScale_.y * data.scale.y, 0};
  switch (data.motion) {
    case EButtonMotion::Immediate:
      if (engine::Transform* affected = AffectObject()) affected->SetLocalScale(_endValue);
      break;
    case EButtonMotion::Normal:
      PressDown(data);
      break;
    case EButtonMotion::Uniform:
      Pulse(data);
      break;
    case EButtonMotion::Late:
      break;
  }
}

void UIButton::MotionUp(const MotionData& data) {
  switch (data.motion) {
    case EButtonMotion::Immediate:
      if (engine::Transform* affected = AffectObject()) affected->SetLocalScale(defaultScale_);
      break;
    case EButtonMotion::Normal:
      ScreenRoutines::Start(*this, WaitThenScaleUp(data));
      break;
    case EButtonMotion::Uniform:
      break;
    case EButtonMotion::Late:
      _endValue = {defaultScale_.x * data.scale.x, defaultScale_.y * data.scale.y, 0};
      Pulse(data);
      break;
  }
}

void UIButton::PressDown(const MotionData& data) {
  _isCompletePhaseDown = false;
  // The tween may outlive the button when it scales another object.
  _tweenDown = ScaleTo(_endValue, data).OnComplete([self = engine::Ref<UIButton>(this)] {
    if (UIButton* button = self.TryGet()) button->_isCompletePhaseDown = true;
  });
}

void UIButton::Pulse(const MotionData& data) {
  PressDown(data);
  ScreenRoutines::Start(*this, WaitThenScaleUp(data));
}

// Waits for the press to reach its depth; it ends with the button.
engine::Routine UIButton::WaitThenScaleUp(MotionData data) {
  while (!_isCompletePhaseDown) co_await engine::NextFrame{};
  _tweenUp = ScaleTo(defaultScale_, data);
}

}  // namespace Orvane::UI
