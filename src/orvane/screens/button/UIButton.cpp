/*
 * Turns pointer events into a button's presses, releases, clicks, long clicks and holds, and
 * mirrors them to a variable asset's callbacks. A press clears two flags, a release sets one and
 * leaving the button sets both, which decides whether a later click counts. The variable's
 * callbacks are made on creation, attached while the button is enabled and taken off when it is
 * disabled. Disabling also ends timers and pauses and restores the scale.
 */
#include "orvane/screens/button/UIButton.h"

#include "engine/core/Log.h"
#include "orvane/core/App.h"

namespace Orvane::UI {

engine::Transform* UIButton::AffectObject() const {
  if (!isAffectToSelf) return affectObject.TryGet();
  engine::Graphic* graphic = TargetGraphic();
  return graphic ? &graphic->GetTransform() : nullptr;
}

void UIButton::PlaySound() {
  if (enabledSound) audioPlayEvent->Raise(audioClick);
}

void UIButton::Created() {
  Button::Created();
  // Read before any press motion can change it, since Disabled puts this scale back.
  if (engine::Transform* affected = AffectObject()) defaultScale_ = affected->LocalScale();
  onClick.AddListener(engine::Bind<&UIButton::PlaySound>(this));
  if (!useVariableListener) return;
  // The value has to exist before Enabled runs, because Attach does nothing when the variable is
  // empty.
  if (ScriptableButtonCallbackVariable* variable = callbackVariable.TryGet())
    variable->SetValue(std::make_shared<ButtonCallbackData>());
  else
    engine::log::Error(GetNode().Name() + ": missing variable listener");
}

void UIButton::Enabled() {
  Button::Enabled();
  if (useVariableListener) Attach(true);
}

void UIButton::Disabled() {
  if (useVariableListener) Attach(false);
  // A pause that is still running is still known to the root.
  if (pauseRoutine_ && !pauseRoutine_->IsTerminated()) App::StopCoroutine(pauseRoutine_);
  Reset(_longClick);
  Reset(_hold);
  SetInteractable(true);
  _clickedOnce = false;
  _doubleClickTimer = 0;
  if (engine::Transform* affected = AffectObject()) affected->SetLocalScale(defaultScale_);
  Button::Disabled();
}

void UIButton::Destroyed() {
  _tweenUp.Kill();
  _tweenDown.Kill();
}

// Keeps the callbacks it adds in attached_, so detaching removes those same ones even if the
// variable has since been given another value or is gone.
void UIButton::Attach(bool attach) {
  // The button's events with the variable's calls on them.
  auto each = [this](auto&& apply) {
    apply(onPointerUp, attached_->up);
    apply(onPointerDown, attached_->down);
    apply(onClick, attached_->click);
    apply(onDoubleClick, attached_->doubleClick);
    apply(onLongClick, attached_->longClick);
    apply(onHold, attached_->hold);
  };
  if (!attach) {
    if (attached_) each([](auto& event, const auto& callback) { event.RemoveListener(callback); });
    attached_.reset();
    return;
  }
  ScriptableButtonCallbackVariable* variable = callbackVariable.TryGet();
  if (!variable || !variable->Value()) return;
  ButtonCallbackDataPtr data = variable->Value();
  // Each call holds the data by shared pointer, which keeps it alive for as long as the callback
  // is attached.
  auto call = [this, data](void (ButtonCallbackData::*invoke)() const) {
    return engine::Callback<>::Function(this, [data, invoke] { ((*data).*invoke)(); }, "ButtonCallbackData");
  };
  // Must be filled before the line that adds the listeners, as each reads the callbacks from
  // attached_.
  attached_ = VariableCallbacks{call(&ButtonCallbackData::InvokePointerUp),
                                call(&ButtonCallbackData::InvokePointerDown),
                                call(&ButtonCallbackData::InvokeClick),
                                call(&ButtonCallbackData::InvokeDoubleClick),
                                call(&ButtonCallbackData::InvokeLongClick),
                                engine::Callback<float>::Function(this, [data](float t) { data->InvokeHold(t); })};
  each([](auto& event, const auto& callback) { event.AddListener(callback); });
}

void UIButton::OnPointerDown(engine::PointerEventData& data) {
  Button::OnPointerDown(data);
  onPointerDown.Invoke();
  isRelease_ = false;
  isPrevent_ = false;
  // A button that is not interactable still reports the press and plays its motion, but starts no
  // long click or hold.
  if (IsInteractable()) {
    if (Is(EButtonClickType::LongClick)) RegisterLongClick();
    if (Is(EButtonClickType::Hold)) RegisterHold();
  }
  RunMotionPointerDown();
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
  // Leaving the button already releases it, so the real pointer-up that follows is dropped here
  // and onPointerUp is raised once per press.
  if (isRelease_) return;
  Button::OnPointerUp(data);
  isRelease_ = true;
  onPointerUp.Invoke();
  if (Is(EButtonClickType::LongClick)) CancelLongClick();
  if (Is(EButtonClickType::Hold)) {
    if (_holding) {
      _hold.done = true;
      _holding = false;
    }
    CancelHold();
  }
  RunMotionPointerUp();
}

void UIButton::OnPointerExit(engine::PointerEventData& data) {
  Button::OnPointerExit(data);
  if (isRelease_) return;
  // A press that left the button clicks nothing, and its release comes now.
  isPrevent_ = true;
  if (Is(EButtonClickType::LongClick)) ResetLongClick();
  if (Is(EButtonClickType::Hold)) {
    // Cleared before the release below, so OnPointerUp skips the branch that marks the hold as
    // done.
    _holding = false;
    ResetHold();
  }
  // isRelease_ is still false at this point, so the release runs in full and sets it.
  OnPointerUp(data);
}

void UIButton::OnPointerClick(engine::PointerEventData&) {
  // Press and release inside leaves isPrevent_ false and the click counts. Press, leave, return
  // and release finds both flags set and the click is ignored; the next press clears them.
  if ((isRelease_ && isPrevent_) || !IsInteractable()) return;
  StartClick();
}

}  // namespace Orvane::UI
