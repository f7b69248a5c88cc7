#pragma once
// Small behaviours that the scene attaches to interface elements to animate them
// or switch them on and off: fades, pops, pulses, wiggles, back-and-forth moves, a
// delayed deactivation, a linked object, and a squash and a click for buttons.
// Each keeps no state beyond its own object; their parameters are public fields.

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Fades in when enabled; Close fades out and deactivates. A canvas group it had to add goes after the fade.
class UIFadeUp : public engine::Component {
 public:
  float time = 1;
  bool ignoreTimescale = false;
  void Close();

 protected:
  void Enabled() override;

 private:
  engine::CanvasGroup& Group();
  void Fade(float from, float to, bool deactivate);
  engine::Ref<engine::CanvasGroup> temporary_;
  ENGINE_CLASS(UIFadeUp, engine::Component, (time, ignoreTimescale, Close), (), ())
};

// Pops up from nothing on the first frame.
class UIShowUp : public engine::Component {
 public:
  float delay = 0;

 protected:
  void FirstFrame() override;
  ENGINE_CLASS(UIShowUp, engine::Component, (delay), (), ())
};

// Flashes its image in and fades it out after `delay`, then deactivates.
class AutoDisableUI : public engine::Component {
 public:
  float delay = 0;

 protected:
  void Enabled() override;
  ENGINE_CLASS(AutoDisableUI, engine::Component, (delay), (), ())
};

// Deactivates its object `delay` seconds after the first frame.
class DisableAfterInit : public engine::Component {
 public:
  float delay = 0.3f;

 protected:
  void FirstFrame() override;

 private:
  engine::Routine IE_Disable(float seconds);
  ENGINE_CLASS(DisableAfterInit, engine::Component, (delay), (), ())
};

// Shows (or, reversed, hides) another object `delay` real seconds after being enabled, and undoes it when disabled.
class LinkedActivation : public engine::Component {
 public:
  engine::Ref<engine::Node> linkedObject;
  float delay = 0;
  bool reverse = false;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  engine::Routine IE_Link(float seconds);
  ENGINE_CLASS(LinkedActivation, engine::Component, (linkedObject, delay, reverse), (), ())
};

// Pulses its scale for as long as it is enabled.
class Jiggle : public engine::Component {
 public:
  float time = 0.5f;
  float deltaSize = 0.1f;
  engine::Tween shrink, expand;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void Shrink();
  void Expand();
  ENGINE_CLASS(Jiggle, engine::Component, (time, deltaSize), (), ())
};

// Moves between two spots for as long as it is enabled.
class LeftRight : public engine::Component {
 public:
  engine::Ref<engine::Transform> left, right;
  float time = 0.5f;
  engine::Tween leftTween, rightTween;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void ToRight();
  void ToLeft();
  ENGINE_CLASS(LeftRight, engine::Component, (left, right, time), (), ())
};

// Wiggles every `interval` seconds (and, with scaleParent, swells its parent).
class UIShake : public engine::Component {
 public:
  float interval = 2;
  float intensity = 10;  // degrees
  bool scaleParent = false;
  float timer = 0;

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void Wiggle();
  ENGINE_CLASS(UIShake, engine::Component, (interval, intensity, scaleParent), (), ())
};

// Squashes its button on each click (and once on the first frame when asked).
class ButtonEffect : public engine::Component {
 public:
  bool showEffectOnStart = false;

 protected:
  void FirstFrame() override;

 private:
  void OnClick();
  void Squash(float scale);
  ENGINE_CLASS(ButtonEffect, engine::Component, (showEffectOnStart), (), ())
};

// Clicks audibly on each click of its button.
class ButtonClickSound : public engine::Component {
 protected:
  void FirstFrame() override;

 private:
  void OnClick();
  ENGINE_CLASS_NOFIELDS(ButtonClickSound, engine::Component)
};

}  // namespace game
