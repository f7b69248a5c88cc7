/*
 * Builds a label's text from one selected variable and rebuilds it at each change. Created draws
 * the label once and then subscribes; each change callback ignores the value it receives and calls
 * Refresh, which reads the variable again. The text is assembled in one member string that
 * successive refreshes reuse.
 */
#include "orvane/scriptable/BindText.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace Orvane::Scriptable {
namespace {

constexpr int kMostDecimals = 15;

// With bounds (0, 10), 12 gives 10 and -3 gives 0; the lower bound is tested first.
template <class T>
T Clamped(T v, glm::vec<2, T> bounds) {
  return v < bounds.x ? bounds.x : v > bounds.y ? bounds.y : v;
}

}  // namespace

// With one decimal, 0.25 scales to 2.5, rounds to the even 2 and prints as 0.2, while 0.75 scales
// to 7.5 and prints as 0.8.
std::string RoundedText(float value, int decimals) {
  if (decimals < 0 || decimals > kMostDecimals) throw engine::ArgumentOutOfRangeError("digits");
  double widened = value;
  double scale = std::pow(10.0, decimals);
  double rounded = std::nearbyint(widened * scale) / scale;  // the default rounding: halves to even
  // Even the largest float times 10 to the 15th fits a double, so only an infinity or a
  // not-a-number skips the rounding.
  return fmt::format("{}", std::isfinite(widened * scale) ? rounded : widened);
}

template <class Label>
void TextBinder<Label>::Created() {
  Base::Created();
  // Without a type the label keeps its present text and nothing is subscribed.
  if (type == CustomVariableType::None) {
    engine::log::Error("Select a type for this binding component");
    return;
  }
  Refresh();
  Subscribe(true);
}

template <class Label>
template <class Variable>
void TextBinder<Label>::Follow(const engine::Ref<Variable>& variable, bool subscribe) {
  if (!variable) return;
  using V = std::decay_t<decltype(variable->Value())>;
  // The handler is rebuilt on each call; removal works because it equals the one that was added.
  auto handler = engine::Bind<&TextBinder::template Changed<V>>(this);
  if (subscribe)
    variable->AddOnValueChanged(handler);
  else
    variable->RemoveOnValueChanged(handler);
}

template <class Label>
void TextBinder<Label>::Subscribe(bool subscribe) {
  switch (type) {
    case CustomVariableType::Bool:
      return Follow(boolVariable, subscribe);
    case CustomVariableType::Int:
      return Follow(intVariable, subscribe);
    case CustomVariableType::Float:
      return Follow(floatVariable, subscribe);
    case CustomVariableType::String:
      return Follow(stringVariable, subscribe);
    case CustomVariableType::None:
      return;
  }
}

template <class Label>
void TextBinder<Label>::Refresh() {
  _stringBuilder.clear();
  _stringBuilder += prefix;
  AppendValue();
  _stringBuilder += suffix;
  this->component->SetText(_stringBuilder);
}

template <class Label>
void TextBinder<Label>::AppendValue() {
  switch (type) {
    case CustomVariableType::Bool:
      _stringBuilder += boolVariable->Value() ? "True" : "False";
      break;
    case CustomVariableType::Int: {
      // Clamping comes before the increment, so the shown number may pass the bound: 12 with a
      // maximum of 10 and an increment of 1 shows 11.
      int v = isClamped ? Clamped(intVariable->Value(), minMaxInt) : intVariable->Value();
      // The sum is made in unsigned arithmetic, where overflow wraps instead of being undefined:
      // the largest int plus 1 shows as the smallest.
      _stringBuilder += std::to_string(static_cast<int>(static_cast<uint32_t>(v) + static_cast<uint32_t>(increment)));
      break;
    }
    case CustomVariableType::Float: {
      float v = isClamped ? Clamped(floatVariable->Value(), minMaxFloat) : floatVariable->Value();
      _stringBuilder += RoundedText(v, decimalAmount);
      break;
    }
    case CustomVariableType::String:
      _stringBuilder += stringVariable->Value();
      break;
    case CustomVariableType::None:
      break;
  }
}

// The member bodies live in this source file, so the label type used by the binders in the header
// must be instantiated here.
template class TextBinder<engine::Text>;

}  // namespace Orvane::Scriptable
