#pragma once
// Binders that show a variable's value on a text label: bool, integer, float or
// text, between a prefix and a suffix, refreshed whenever the value changes.

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "orvane/core/GameComponent.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane {

// Which of a binder's variables it shows.
enum class CustomVariableType : int32_t { None = 0, Bool = 1, Int = 2, Float = 3, String = 4 };

}  // namespace Orvane

namespace Orvane::Scriptable {

template <class Label>
class TextBinder : public CacheGameComponent<Label> {
 public:
  // Writes the label anew from the selected variable.
  void Refresh();

  CustomVariableType type = CustomVariableType::None;
  engine::Ref<BoolVariable> boolVariable;
  engine::Ref<IntVariable> intVariable;
  engine::Ref<FloatVariable> floatVariable;
  engine::Ref<StringVariable> stringVariable;
  std::string prefix;
  std::string suffix;
  // Added to an integer after clamping (an index of 0 shows as 1 with an increment of 1).
  int increment = 0;
  engine::Vec2i minMaxInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Fractional digits of a float, 0 to 15.
  int decimalAmount = 2;
  bool isClamped = false;
  engine::Vec2 minMaxFloat{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

 protected:
  TextBinder() = default;
  void Created() override;
  void Destroyed() override { Subscribe(false); }

 private:
  void Subscribe(bool subscribe);
  // By value: Bind takes the callback's signature from this one, and the variable calls with a V.
  template <class V>
  void Changed(V) {  // NOLINT(performance-unnecessary-value-param)
    Refresh();
  }
  template <class Variable>
  void Follow(const engine::Ref<Variable>& variable, bool subscribe);
  void AppendValue();

  std::string _stringBuilder;

  using Base = CacheGameComponent<Label>;
  ENGINE_CLASS(TextBinder, Base,
               (type, boolVariable, intVariable, floatVariable, stringVariable, prefix, suffix, increment, minMaxInt,
                decimalAmount, isClamped, minMaxFloat),
               (), ())
};

// The float's text: rounded to `decimals` fractional digits, halves to even, without trailing zeros.
std::string RoundedText(float value, int decimals);

class BindText final : public TextBinder<engine::Text> {
  ENGINE_CLASS_NOFIELDS(BindText, TextBinder<engine::Text>)
};
class BindStyledText final : public TextBinder<engine::Text> {
  ENGINE_CLASS_NOFIELDS(BindStyledText, TextBinder<engine::Text>)
};

}  // namespace Orvane::Scriptable
