#pragma once
// Binders that tie a control to a variable both ways (a slider to a float, a
// toggle to a bool), and one that writes an input field's text into a text
// variable. Each side ignores a write of the value it holds, so one change
// travels at most control, variable, control.

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "orvane/core/GameComponent.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {

// Self::Variable gives the binder's variable field; Set is the control's setter.
template <class Self, class Control, class V, auto Set>
class TwoWayBinder : public CacheGameComponent<Control> {
 public:
  // The control's new value into the variable, through its setter.
  void SetBoundVariable(V value) { Self::Variable(*this)->SetValue(value); }

 protected:
  void Created() override {
    Base::Created();
    auto& variable = Self::Variable(*this);
    Show(variable->Value());
    this->component->onValueChanged.AddListener(engine::Bind<&TwoWayBinder::SetBoundVariable>(this));
    variable->AddOnValueChanged(engine::Bind<&TwoWayBinder::Show>(this));
  }
  void Destroyed() override {
    if (Control* control = this->component.TryGet())
      control->onValueChanged.RemoveListener(engine::Bind<&TwoWayBinder::SetBoundVariable>(this));
    if (auto& variable = Self::Variable(*this)) variable->RemoveOnValueChanged(engine::Bind<&TwoWayBinder::Show>(this));
  }

 private:
  TwoWayBinder() = default;
  friend Self;
  void Show(V value) { (this->component.Get()->*Set)(value); }

  using Base = CacheGameComponent<Control>;
  ENGINE_CLASS_NOFIELDS(TwoWayBinder, Base)
};

class BindSlider;
using SliderBinder = TwoWayBinder<BindSlider, engine::Slider, float, &engine::Slider::SetValue>;
class BindSlider final : public SliderBinder {
 public:
  engine::Ref<FloatVariable> floatVariable;
  static engine::Ref<FloatVariable>& Variable(SliderBinder& self) {
    return static_cast<BindSlider&>(self).floatVariable;
  }
  ENGINE_CLASS(BindSlider, SliderBinder, (floatVariable), (), ())
};

class BindToggle;
using ToggleBinder = TwoWayBinder<BindToggle, engine::Toggle, bool, &engine::Toggle::SetIsOn>;
class BindToggle final : public ToggleBinder {
 public:
  engine::Ref<BoolVariable> boolVariable;
  static engine::Ref<BoolVariable>& Variable(ToggleBinder& self) { return static_cast<BindToggle&>(self).boolVariable; }
  ENGINE_CLASS(BindToggle, ToggleBinder, (boolVariable), (), ())
};

// Copies the variable into the field once; after that every edit goes the other way only.
class BindInputField final : public CacheGameComponent<engine::TextField> {
 public:
  void SetBoundVariable(const std::string& text) { stringVariable->SetValue(text); }

  engine::Ref<StringVariable> stringVariable;

 protected:
  void Created() override;
  void Destroyed() override;

  ENGINE_CLASS(BindInputField, CacheGameComponent<engine::TextField>, (stringVariable), (), ())
};

}  // namespace Orvane::Scriptable
