#pragma once
// The equality and the text form of the values that scriptable assets hold:
// numbers, texts, vectors, colours and references to scene objects.

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace Orvane::Scriptable {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};

// Exact equality, with a not-a-number equal to a not-a-number; two references
// are equal when they reach the same object, or when neither reaches one.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (IsGlmVector<T>::value) {
    for (glm::length_t i = 0; i < T::length(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return SameValue(a.ToVec4(), b.ToVec4());
  } else if constexpr (IsRef<T>::value) {
    return a.TryGet() == b.TryGet();
  } else {
    return a == b;
  }
}

std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(float value);
inline std::string ValueText(const std::string& value) { return value; }
std::string ValueText(engine::Vec2 value);
std::string ValueText(engine::Vec2i value);
std::string ValueText(engine::Vec3 value);
std::string ValueText(const engine::Color& value);
// The object's name; nothing for an absent one.
std::string ValueText(const engine::Ref<engine::Node>& value);
std::string ValueText(const engine::Ref<engine::Transform>& value);

// The name of a node, of a component's node, or of an asset; "Missing" for none.
std::string ObjectName(const engine::Object* object);

// How a value that a channel carries reaches an authored response: references as the object itself.
// The identity for a value: its result lives as long as the call it is an argument of.
template <class T>
const T& ResponseArg(const T& value) {
  return value;  // NOLINT(bugprone-return-const-ref-from-parameter)
}
template <class T>
T* ResponseArg(const engine::Ref<T>& value) {
  return value.TryGet();
}
template <class T>
using ResponseArgType = std::remove_cvref_t<decltype(ResponseArg(std::declval<const T&>()))>;

}  // namespace Orvane::Scriptable
