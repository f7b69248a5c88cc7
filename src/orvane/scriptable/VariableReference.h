#pragma once
// Variable references: fields that hold either a value of their own or a
// variable asset, read and written without knowing which.

#include <type_traits>

#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {

// A field that stands for its own `localValue` when `useLocal` is on, else for
// `variable`, whose setter (clamping, change rule, saving) a write goes through.
template <class TV, class TL>
  requires std::is_base_of_v<ScriptableVariable<TL>, TV>
struct VariableReference {
  bool useLocal = false;
  TL localValue{};
  engine::Ref<TV> variable;

  // Both fail with a null-reference error when no variable is set while it is needed.
  const TL& Value() const { return useLocal ? localValue : variable->Value(); }
  void SetValue(TL newValue) {
    if (useLocal)
      localValue = std::move(newValue);
    else
      variable->SetValue(std::move(newValue));
  }

  BOOST_DESCRIBE_CLASS(VariableReference, (), (useLocal, localValue, variable), (), ())
};

using BoolReference = VariableReference<BoolVariable, bool>;
using IntReference = VariableReference<IntVariable, int>;
using FloatReference = VariableReference<FloatVariable, float>;
using StringReference = VariableReference<StringVariable, std::string>;
using Vector2IntReference = VariableReference<Vector2IntVariable, engine::Vec2i>;
using ColorReference = VariableReference<ColorVariable, engine::Color>;
using Vector2Reference = VariableReference<Vector2Variable, engine::Vec2>;
using Vector3Reference = VariableReference<Vector3Variable, engine::Vec3>;

}  // namespace Orvane::Scriptable
