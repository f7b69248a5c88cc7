/*
 * Fires an authored event when a variable's value passes a comparison. `type` selects one variable
 * for the whole component: Subscribe hooks its change callback and the parameterless Evaluate
 * reads it at the first frame, while later changes arrive with the new value through Changed. Both
 * routes end in the same typed Evaluate overloads. Nothing remembers the last result, so with
 * BIGGER and a reference of 4, the changes 5, 6, 7 fire three times.
 */
#include "orvane/scriptable/BindComparisonToZephalEvent.h"

#include "orvane/core/Math.h"

namespace Orvane::Scriptable {
namespace {

// Subscribes or withdraws a handler; a missing variable fails with a null-reference error.
template <class Variable, class Handler>
void Follow(const engine::Ref<Variable>& variable, const Handler& handler, bool subscribe) {
  // Withdrawing tests the reference first, so a binder without a variable can still be destroyed.
  if (subscribe)
    variable->AddOnValueChanged(handler);
  else if (variable)
    variable->RemoveOnValueChanged(handler);
}

}  // namespace

// Removal relies on Bind giving an equal handler for the same object and function. `type` and the
// selected variable must stay as they were at creation, or the withdrawal goes to a different
// variable.
void BindComparisonToZephalEvent::Subscribe(bool subscribe) {
  using Self = BindComparisonToZephalEvent;
  switch (type) {
    case CustomVariableType::Bool:
      return Follow(boolVariable, engine::Bind<&Self::Changed<bool>>(this), subscribe);
    case CustomVariableType::Int:
      return Follow(intVariable, engine::Bind<&Self::Changed<int>>(this), subscribe);
    case CustomVariableType::Float:
      return Follow(floatVariable, engine::Bind<&Self::Changed<float>>(this), subscribe);
    case CustomVariableType::String:
      return Follow(stringVariable, engine::Bind<&Self::Changed<std::string>>(this), subscribe);
    case CustomVariableType::None:
      return;
  }
}

// Only the variable selected by `type` is read, so the others may stay empty.
void BindComparisonToZephalEvent::Evaluate() {
  switch (type) {
    case CustomVariableType::Bool:
      return Evaluate(boolVariable->Value());
    case CustomVariableType::Int:
      return Evaluate(intVariable->Value());
    case CustomVariableType::Float:
      return Evaluate(floatVariable->Value());
    case CustomVariableType::String:
      return Evaluate(stringVariable->Value());
    case CustomVariableType::None:
      return;
  }
}

void BindComparisonToZephalEvent::Evaluate(bool value) {
  if (value == boolComparer.Value()) zephalEvent.Invoke();
}

void BindComparisonToZephalEvent::Evaluate(const std::string& value) {
  if (value == stringComparer.Value()) zephalEvent.Invoke();
}

void BindComparisonToZephalEvent::Evaluate(int value) {
  if (Holds(value, intComparer.Value())) zephalEvent.Invoke();
}

void BindComparisonToZephalEvent::Evaluate(float value) {
  if (Holds(value, floatComparer.Value())) zephalEvent.Invoke();
}

// The variable's value stands on the left: value 3 with reference 5 holds for SMALLER and not for
// BIGGER.
template <class V>
bool BindComparisonToZephalEvent::Holds(V value, V reference) const {
  switch (comparison) {
    case Comparator::EQUAL:
      // Only EQUAL is tolerant for floats. The ordered comparisons below are exact, so a value a
      // hair under the reference can pass EQUAL yet fail BIGGER_OR_EQUAL.
      if constexpr (std::is_floating_point_v<V>)
        return Math::Approximately(reference, value);
      else
        return value == reference;
    case Comparator::SMALLER:
      return value < reference;
    case Comparator::BIGGER:
      return value > reference;
    case Comparator::BIGGER_OR_EQUAL:
      return value >= reference;
    case Comparator::SMALLER_OR_EQUAL:
      return value <= reference;
  }
  // Reached only when `comparison` holds a number outside the enum; the event then stays silent.
  return false;
}

}  // namespace Orvane::Scriptable
