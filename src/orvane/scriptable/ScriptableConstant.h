#pragma once
// Constant assets: one value that many components share and nobody changes at run time.

#include <string>

#include "orvane/scriptable/ScriptableBase.h"
#include "orvane/scriptable/Values.h"

namespace Orvane::Scriptable {

template <class T>
class ScriptableConstant : public ScriptableBase {
 public:
  const T& Value() const { return value; }
  // The asset's name, " : ", and the value's text.
  std::string ToString() const { return Name() + " : " + ValueText(value); }
  const std::type_info* GetGenericType() const override { return &typeid(T); }

 protected:
  ScriptableConstant() = default;

 private:
  T value{};
  ENGINE_CLASS(ScriptableConstant, ScriptableBase, (), (), (value))
};

class IntConstant final : public ScriptableConstant<int> {
  ENGINE_CLASS_NOFIELDS(IntConstant, ScriptableConstant<int>)
};
class FloatConstant final : public ScriptableConstant<float> {
  ENGINE_CLASS_NOFIELDS(FloatConstant, ScriptableConstant<float>)
};
class StringConstant final : public ScriptableConstant<std::string> {
  ENGINE_CLASS_NOFIELDS(StringConstant, ScriptableConstant<std::string>)
};

// Registers the constant assets with the engine's types and the create-asset menu.
void RegisterConstants();

}  // namespace Orvane::Scriptable
