#pragma once
// A binder that invokes an authored event whenever a variable's value compares
// true against a reference value: at its first frame and at every change.

#include <cstdint>
#include <string>

#include "engine/core/AuthoredEvent.h"
#include "engine/scene/Component.h"
#include "orvane/scriptable/BindText.h"
#include "orvane/scriptable/VariableReference.h"

namespace Orvane::Scriptable {

class BindComparisonToZephalEvent final : public engine::Component {
 public:
  // The variable's value is equal to, smaller than... the reference value.
  enum class Comparator : int32_t { EQUAL = 0, SMALLER = 1, BIGGER = 2, BIGGER_OR_EQUAL = 3, SMALLER_OR_EQUAL = 4 };

  // The selected variable's value now.
  void Evaluate();
  // Bools and texts only test equality, whatever `comparison` says; floats are equal when approximately so.
  void Evaluate(bool value);
  void Evaluate(int value);
  void Evaluate(float value);
  void Evaluate(const std::string& value);

  CustomVariableType type = CustomVariableType::None;
  engine::Ref<BoolVariable> boolVariable;
  BoolReference boolComparer;
  engine::Ref<IntVariable> intVariable;
  IntReference intComparer;
  engine::Ref<FloatVariable> floatVariable;
  FloatReference floatComparer;
  engine::Ref<StringVariable> stringVariable;
  StringReference stringComparer;
  Comparator comparison = Comparator::EQUAL;
  engine::AuthoredEvent<> zephalEvent;

 protected:
  void Created() override { Subscribe(true); }
  void FirstFrame() override { Evaluate(); }
  void Destroyed() override { Subscribe(false); }

 private:
  void Subscribe(bool subscribe);
  // By value: Bind takes the callback's signature from this one, and the variable calls with a V.
  template <class V>
  void Changed(V value) {  // NOLINT(performance-unnecessary-value-param)
    Evaluate(value);
  }
  template <class V>
  bool Holds(V value, V reference) const;

  ENGINE_CLASS(BindComparisonToZephalEvent, engine::Component,
               (type, boolVariable, boolComparer, intVariable, intComparer, floatVariable, floatComparer,
                stringVariable, stringComparer, comparison, zephalEvent),
               (), ())
};

}  // namespace Orvane::Scriptable
