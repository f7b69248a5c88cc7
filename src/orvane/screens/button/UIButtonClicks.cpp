// The click decision of the framework's button: which clicks fire at once,
// which wait for the double-click window, and the long-click and hold timers.

#include "orvane/core/App.h"
#include "orvane/screens/ScreenRoutines.h"
#include "orvane/screens/button/UIButton.h"

namespace Orvane::UI {

// With ignoreTimeScale set, the click window and the press timers keep counting while the time
// scale is zero.
float UIButton::FrameTime() const { return App::DeltaTime(ignoreTimeScale ? TimeMode::Unscaled : TimeMode::Normal); }

void UIButton::StartClick() {
  switch (clickType) {
    case EButtonClickType::OnlySingleClick:
    case EButtonClickType::Instant:
      if (enabledTracking) trackingEvent->Track();
      break;
    case EButtonClickType::LongClick:
      // The click that ends a long press is swallowed.
      if (_longClick.done) return ResetLongClick();
      break;
    case EButtonClickType::Hold:
      if (_hold.done) return ResetHold();
      break;
    default:
      break;
  }
  engine::StartRoutine(*this, IeExecute());
}

engine::Routine UIButton::IeExecute() {
  bool firesAtOnce = Is(EButtonClickType::OnlySingleClick) || Is(EButtonClickType::LongClick) ||
                     Is(EButtonClickType::Instant) || Is(EButtonClickType::Hold);
  if (firesAtOnce) Press();
  if (Is(EButtonClickType::OnlySingleClick)) {
    // This is read after Press(), so a click callback that turns the button off starts no pause,
    // and no pause then turns it back on.
    if (!allowMultipleClick && IsInteractable())
      pauseRoutine_ = ScreenRoutines::Start(*this, IeDisableButton(timeDisableButton));
    co_return;
  }
  if (Is(EButtonClickType::LongClick) || Is(EButtonClickType::Hold)) co_return;
  if (_clickedOnce || _doubleClickTimer >= doubleClickInterval) {
    // The second click of a pair: the routine of the first one tells.
    _clickedOnce = false;
    co_return;
  }
  _clickedOnce = true;
  co_await engine::NextFrame{};
  // The first click's routine owns the window, and a second click only clears _clickedOnce. With
  // the default 0.2 and frames of 0.1 s the timer reads 0.1, then 0.2, and the loop ends a frame
  // later. If the flag is still set by then, a Delayed button presses; an Instant one has pressed
  // already.
  while (_doubleClickTimer < doubleClickInterval && _clickedOnce) {
    _doubleClickTimer += FrameTime();
    co_await engine::NextFrame{};
  }
  if (!_clickedOnce)
    ExecuteDoubleClick();
  else if (Is(EButtonClickType::Delayed))
    Press();
  _doubleClickTimer = 0;
  _clickedOnce = false;
}

engine::Routine UIButton::IeDisableButton(float duration) {
  SetInteractable(false);
  if (ignoreTimeScale)
    co_await engine::WaitRealSeconds{duration};
  else
    co_await engine::WaitSeconds{duration};
  SetInteractable(true);
}

void UIButton::ExecuteDoubleClick() {
  bool pairs = Is(EButtonClickType::OnlyDoubleClick) || Is(EButtonClickType::Instant) || Is(EButtonClickType::Delayed);
  // Checked again here because the button may have been disabled, or its mode changed, while the
  // window was open.
  if (!IsActiveAndEnabled() || !IsInteractable() || !pairs) return;
  PlaySound();
  onDoubleClick.Invoke();
}

void UIButton::Register(PressTimer& timer, EButtonClickType mode, engine::Routine (UIButton::*routine)()) {
  if (!Is(mode) || timer.done) return;
  // The old routine must stop before the new one starts, or both would add to the same time.
  Reset(timer);
  timer.routine = engine::StartRoutine(*this, (this->*routine)());
}

void UIButton::Reset(PressTimer& timer) {
  timer.done = false;
  timer.time = 0;
  timer.routine.Stop();
}

engine::Routine UIButton::IeExcuteLongClick() {
  while (_longClick.time < longClickInterval) {
    _longClick.time += FrameTime();
    co_await engine::WaitEndOfFrame{};
  }
  ExecuteLongClick();
  // Set even when ExecuteLongClick() refused to raise the event, so the click that ends this press
  // is swallowed in that case too.
  _longClick.done = true;
}

void UIButton::ExecuteLongClick() {
  if (!IsActiveAndEnabled() || !IsInteractable() || !Is(EButtonClickType::LongClick)) return;
  PlaySound();
  onLongClick.Invoke();
}

engine::Routine UIButton::IeExcuteHold() {
  _holding = false;
  if (ignoreTimeScale)
    co_await engine::WaitRealSeconds{delayDetectHold};
  else
    co_await engine::WaitSeconds{delayDetectHold};
  _holding = true;
  // Until it is stopped: by the release's click, or by the pointer leaving.
  for (;;) {
    // The time starts after delayDetectHold, so the first onHold gets one frame's time, without
    // the delay.
    _hold.time += FrameTime();
    ExecuteHold(_hold.time);
    co_await engine::WaitEndOfFrame{};
  }
}

void UIButton::ExecuteHold(float time) {
  // Tested on every tick: a button made non-interactable during a hold raises nothing, yet its
  // time goes on growing.
  if (IsActiveAndEnabled() && IsInteractable() && Is(EButtonClickType::Hold)) onHold.Invoke(time);
}

}  // namespace Orvane::UI
