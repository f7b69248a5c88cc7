#pragma once
// The callbacks of a button that code attaches to through a variable asset,
// without a reference to the button: one list for each thing a button tells.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "orvane/scriptable/ScriptableVariable.h"

namespace Orvane::UI {

class ButtonCallbackData {
 public:
  using Action = engine::Callback<>;
  using HoldAction = engine::Callback<float>;

  void AddListenerPointerUp(Action action) { OnPointerUp.Add(std::move(action)); }
  void AddListenerPointerDown(Action action) { OnPointerDown.Add(std::move(action)); }
  void AddListenerClick(Action action) { OnClick.Add(std::move(action)); }
  void AddListenerDoubleClick(Action action) { OnDoubleClick.Add(std::move(action)); }
  void AddListenerLongClick(Action action) { OnLongClick.Add(std::move(action)); }
  void AddListenerHold(HoldAction action) { OnHold.Add(std::move(action)); }
  void RemoveListenerUp(const Action& action) { OnPointerUp.Remove(action); }
  void RemoveListenerDown(const Action& action) { OnPointerDown.Remove(action); }
  void RemoveListenerClick(const Action& action) { OnClick.Remove(action); }
  void RemoveListenerDoubleClick(const Action& action) { OnDoubleClick.Remove(action); }
  void RemoveListenerLongClick(const Action& action) { OnLongClick.Remove(action); }
  void RemoveListenerHold(const HoldAction& action) { OnHold.Remove(action); }

  void InvokePointerUp() const { OnPointerUp.Invoke(); }
  void InvokePointerDown() const { OnPointerDown.Invoke(); }
  void InvokeClick() const { OnClick.Invoke(); }
  void InvokeDoubleClick() const { OnDoubleClick.Invoke(); }
  void InvokeLongClick() const { OnLongClick.Invoke(); }
  void InvokeHold(float time) const { OnHold.Invoke(time); }

  engine::Event<> OnPointerUp, OnPointerDown, OnClick, OnDoubleClick, OnLongClick;
  engine::Event<float> OnHold;
};

using ButtonCallbackDataPtr = std::shared_ptr<ButtonCallbackData>;

// The variable asset that hands a button's callbacks to code; its value is made
// by the button at run time and is never stored.
class ScriptableButtonCallbackVariable final : public Scriptable::ScriptableVariable<ButtonCallbackDataPtr> {
  ENGINE_CLASS_NOFIELDS(ScriptableButtonCallbackVariable, Scriptable::ScriptableVariable<ButtonCallbackDataPtr>)
};

// The variable's value in logs, and in asset files (where it is always empty).
std::string ValueText(const ButtonCallbackDataPtr& value);
inline void Read(ButtonCallbackDataPtr&, const engine::Json&, engine::JsonContext&) {}
inline engine::Json Write(const ButtonCallbackDataPtr&, engine::JsonContext&) { return engine::Json(); }

}  // namespace Orvane::UI
