#pragma once
// The framework's button: the interface's button with six click modes (single,
// double, long, instant, delayed, hold), a pause after a single click against
// repeated taps, a scale motion on press and release, a click sound, an optional
// tracking event, and callbacks shared through a variable asset.

#include <optional>

#include "engine/async/Ease.h"
#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "orvane/core/AsyncProcessHandle.h"
#include "orvane/screens/button/ButtonCallbackData.h"
#include "orvane/sound/SoundEvents.h"
#include "orvane/tracking/ScriptableTracking.h"

namespace Orvane::UI {

enum class EButtonClickType : int32_t {
  OnlySingleClick = 0,
  OnlyDoubleClick = 1,
  LongClick = 2,
  Instant = 3,
  Delayed = 4,
  Hold = 5
};
enum class EButtonMotion : int32_t { Immediate = 0, Normal = 1, Uniform = 2, Late = 3 };

// Marks the framework's buttons.
class IButton {
 public:
  virtual ~IButton() = default;
};

// What a button's motion scales.
class IButtonAffect {
 public:
  virtual ~IButtonAffect() = default;
  virtual engine::Vec3 DefaultScale() const = 0;
  virtual void SetDefaultScale(engine::Vec3 scale) = 0;
  virtual bool IsAffectToSelf() const = 0;
  // The target graphic's transform when the button scales itself, else the object set.
  virtual engine::Transform* AffectObject() const = 0;
};

struct ButtonMotionData {
  // Factors of the default scale at the deepest point of the motion.
  engine::Vec2 scale{1};
  EButtonMotion motion = EButtonMotion::Normal;
  float duration = 0.1f;
  engine::Ease ease = engine::Ease::Default;
};
BOOST_DESCRIBE_STRUCT(ButtonMotionData, (), (scale, motion, duration, ease))

class UIButton : public engine::Button, public IButton, public IButtonAffect {
 public:
  using MotionData = ButtonMotionData;
  using ButtonHoldEvent = engine::AuthoredEvent<float>;
  static constexpr float DOUBLE_CLICK_TIME_INTERVAL = 0.2f;
  static constexpr float LONG_CLICK_TIME_INTERVAL = 0.5f;

  EButtonClickType clickType = EButtonClickType::OnlySingleClick;
  bool allowMultipleClick = false;
  float timeDisableButton = 0.2f;
  float doubleClickInterval = DOUBLE_CLICK_TIME_INTERVAL;
  float longClickInterval = LONG_CLICK_TIME_INTERVAL;
  float delayDetectHold = 0.2f;
  engine::AuthoredEvent<> onDoubleClick, onLongClick, onPointerUp, onPointerDown;
  ButtonHoldEvent onHold;
  bool isMotion = true;
  bool ignoreTimeScale = false;
  bool isMotionUnableInteract = false;
  bool isAffectToSelf = true;
  engine::Ref<engine::Transform> affectObject;
  bool enabledSound = false;
  engine::Ref<Sound::Audio> audioClick;
  engine::Ref<Sound::ScriptableEventAudio> audioPlayEvent;
  bool enabledTracking = false;
  engine::Ref<Tracking::ScriptableTrackingNoParam> trackingEvent;
  bool useVariableListener = false;
  engine::Ref<ScriptableButtonCallbackVariable> callbackVariable;
  MotionData motionData{{0.92f, 0.92f}, EButtonMotion::Uniform, 0.1f, engine::Ease::Default};
  MotionData motionDataUnableInteract{{1.15f, 1.15f}, EButtonMotion::Late, 0.1f, engine::Ease::Default};

  // Raises the play channel with the click sound when sounds are on.
  void PlaySound();
  bool IsRelease() const { return isRelease_; }
  bool IsPrevent() const { return isPrevent_; }

  engine::Vec3 DefaultScale() const override { return defaultScale_; }
  void SetDefaultScale(engine::Vec3 scale) override { defaultScale_ = scale; }
  bool IsAffectToSelf() const override { return isAffectToSelf; }
  engine::Transform* AffectObject() const override;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  // Replaces the plain button's click: the mode decides when the click is fired.
  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  // Clicks (UIButtonClicks.cpp).
  void StartClick();
  engine::Routine IeExecute();
  engine::Routine IeDisableButton(float duration);
  engine::Routine IeExcuteLongClick();
  engine::Routine IeExcuteHold();
  void ExecuteDoubleClick();
  void ExecuteLongClick();
  void ExecuteHold(float time);
  // A press timer: the long click's, or the hold's.
  struct PressTimer {
    bool done = false;
    float time = 0;
    engine::RoutineHandle routine;
  };
  void RegisterLongClick() { Register(_longClick, EButtonClickType::LongClick, &UIButton::IeExcuteLongClick); }
  void CancelLongClick() { Cancel(_longClick); }
  void ResetLongClick() { Reset(_longClick); }
  void RegisterHold() { Register(_hold, EButtonClickType::Hold, &UIButton::IeExcuteHold); }
  void CancelHold() { Cancel(_hold); }
  void ResetHold() { Reset(_hold); }
  // Starts the timer's routine anew, in its mode and unless its press is done.
  void Register(PressTimer& timer, EButtonClickType mode, engine::Routine (UIButton::*routine)());
  // Nothing once the press is done, so the flag lasts until the release's click.
  static void Cancel(PressTimer& timer) {
    if (!timer.done) Reset(timer);
  }
  static void Reset(PressTimer& timer);
  bool Is(EButtonClickType type) const { return clickType == type; }
  float FrameTime() const;
  // Motions (UIButtonMotion.cpp).
  void MotionDown(const MotionData& data);
  void MotionUp(const MotionData& data);
  void RunMotionPointerDown();
  void RunMotionPointerUp();
  const MotionData& CurrentMotion() const;
  engine::Tween ScaleTo(engine::Vec3 scale, const MotionData& data);
  // Down to the pressed scale; and down and back up, as one motion.
  void PressDown(const MotionData& data);
  void Pulse(const MotionData& data);
  engine::Routine WaitThenScaleUp(MotionData data);
  // The variable's callbacks on the button's events.
  void Attach(bool attach);
  struct VariableCallbacks {
    engine::Callback<> up, down, click, doubleClick, longClick;
    engine::Callback<float> hold;
  };

  PressTimer _longClick, _hold;
  AsyncProcessHandlePtr pauseRoutine_;
  bool _clickedOnce = false, _holding = false;
  float _doubleClickTimer = 0;
  engine::Vec3 _endValue{1};
  bool _isCompletePhaseDown = false;
  engine::Tween _tweenUp, _tweenDown;
  bool isRelease_ = true, isPrevent_ = false;
  engine::Vec3 defaultScale_{1};
  std::optional<VariableCallbacks> attached_;

  ENGINE_CLASS(UIButton, engine::Button,
               (clickType, allowMultipleClick, timeDisableButton, doubleClickInterval, longClickInterval,
                delayDetectHold, onDoubleClick, onLongClick, onPointerUp, onPointerDown, onHold, isMotion,
                ignoreTimeScale, isMotionUnableInteract, isAffectToSelf, affectObject, enabledSound, audioClick,
                audioPlayEvent, enabledTracking, trackingEvent, useVariableListener, callbackVariable, motionData,
                motionDataUnableInteract),
               (), ())
};

// Something that shows a text label.
class ILabel {
 public:
  virtual ~ILabel() = default;
  virtual engine::Text* Label() const = 0;
};

// The framework's button with a text label.
class UIButtonText final : public UIButton, public ILabel {
 public:
  engine::Ref<engine::Text> label;
  engine::Text* Label() const override { return label.TryGet(); }
  ENGINE_CLASS(UIButtonText, UIButton, (label), (), ())
};

}  // namespace Orvane::UI
