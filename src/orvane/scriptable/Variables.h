#pragma once
// The concrete variable assets. Values of plain kinds are persisted under the
// asset's key; integers and floats may be clamped to bounds; references to
// scene objects live in memory only.

#include "orvane/core/Data.h"
#include "orvane/scriptable/ScriptableVariable.h"

namespace Orvane::Scriptable {

// A variable whose value is written to and read from the data store under its key.
template <class T>
class SavedVariable : public ScriptableVariable<T> {
 public:
  void Save() override { Data::Save<T>(this->Guid(), this->Value()); }
  // Logs the value held, then takes the stored one (or the initial value) through the setter.
  void Load() override {
    ScriptableVariable<T>::Load();
    this->SetValue(Data::Load<T>(this->Guid(), this->InitialValue()));
  }

 protected:
  SavedVariable() = default;
  ENGINE_CLASS_NOFIELDS(SavedVariable, ScriptableVariable<T>)
};

// A saved number that may be kept within [minMax.x, minMax.y].
template <class T>
class ClampedVariable : public SavedVariable<T> {
 public:
  using Bounds = glm::vec<2, T>;

  // Clamps when clamping is on (the lower bound is tested first), then sets.
  void SetValue(T newValue) override { ScriptableVariable<T>::SetValue(Clamp(newValue)); }
  // Integers wrap around.
  void Add(T delta) { SetValue(Plus(this->Value(), delta)); }

  T Min() const { return minMax.x; }
  void SetMin(T min) { minMax.x = min; }
  T Max() const { return minMax.y; }
  void SetMax(T max) { minMax.y = max; }
  Bounds MinMax() const { return minMax; }
  void SetMinMax(Bounds bounds) { minMax = bounds; }
  bool IsClamped() const { return isClamped; }
  // Where the value stands between the bounds, within 0..1; 0 for equal bounds.
  float Ratio() const;

 protected:
  ClampedVariable() = default;

 private:
  T Clamp(T v) const { return !isClamped ? v : v < minMax.x ? minMax.x : v > minMax.y ? minMax.y : v; }
  static T Plus(T a, T b);

  bool isClamped = false;
  Bounds minMax{0, 100};  // x the lower bound, y the upper

  ENGINE_CLASS(ClampedVariable, SavedVariable<T>, (), (), (isClamped, minMax))
};

template <class T>
float ClampedVariable<T>::Ratio() const {
  auto min = static_cast<float>(minMax.x);
  auto max = static_cast<float>(minMax.y);
  if (min == max) return 0;
  float r = (static_cast<float>(this->Value()) - min) / (max - min);
  if (r < 0) return 0;
  return r < 1 ? r : 1;
}

template <class T>
T ClampedVariable<T>::Plus(T a, T b) {
  if constexpr (std::is_integral_v<T>)
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
  else
    return a + b;
}

class BoolVariable final : public SavedVariable<bool> {
 public:
  void Toggle() { SetValue(!Value()); }
  ENGINE_CLASS_NOFIELDS(BoolVariable, SavedVariable<bool>)
};

class IntVariable final : public ClampedVariable<int> {
  ENGINE_CLASS_NOFIELDS(IntVariable, ClampedVariable<int>)
};

class FloatVariable final : public ClampedVariable<float> {
  ENGINE_CLASS_NOFIELDS(FloatVariable, ClampedVariable<float>)
};

class StringVariable final : public SavedVariable<std::string> {
  ENGINE_CLASS_NOFIELDS(StringVariable, SavedVariable<std::string>)
};

class Vector2IntVariable final : public SavedVariable<engine::Vec2i> {
  ENGINE_CLASS_NOFIELDS(Vector2IntVariable, SavedVariable<engine::Vec2i>)
};

class ColorVariable final : public SavedVariable<engine::Color> {
 public:
  // A random hue at full saturation and a brightness of at least half, opaque.
  void SetRandom();
  ENGINE_CLASS_NOFIELDS(ColorVariable, SavedVariable<engine::Color>)
};

class Vector2Variable final : public SavedVariable<engine::Vec2> {
  ENGINE_CLASS_NOFIELDS(Vector2Variable, SavedVariable<engine::Vec2>)
};

class Vector3Variable final : public SavedVariable<engine::Vec3> {
  ENGINE_CLASS_NOFIELDS(Vector3Variable, SavedVariable<engine::Vec3>)
};

class SceneNodeVariable final : public ScriptableVariable<engine::Ref<engine::Node>> {
  ENGINE_CLASS_NOFIELDS(SceneNodeVariable, ScriptableVariable<engine::Ref<engine::Node>>)
};

class TransformVariable final : public ScriptableVariable<engine::Ref<engine::Transform>> {
  ENGINE_CLASS_NOFIELDS(TransformVariable, ScriptableVariable<engine::Ref<engine::Transform>>)
};

// Registers the variable assets with the engine's types and the create-asset menu.
void RegisterVariables();

}  // namespace Orvane::Scriptable
