#pragma once
// The vector, rectangle and box forms of the framework's maths. Unless a function
// says otherwise, it applies the float form to each component, taking vector
// arguments component by component.

#include "engine/core/Math.h"
#include "orvane/core/Math.h"

namespace Orvane::Math {

template <glm::length_t L>
using VecF = glm::vec<L, float, glm::defaultp>;

namespace detail {
// f applied to component i of every argument, for each i.
template <glm::length_t L, class F, class... Rest>
auto Each(F f, const VecF<L>& v, const Rest&... rest) {
  glm::vec<L, decltype(f(v[0], rest[0]...)), glm::defaultp> out;
  for (glm::length_t i = 0; i < L; ++i) out[i] = f(v[i], rest[i]...);
  return out;
}
}  // namespace detail

template <glm::length_t L>
VecF<L> Sqrt(const VecF<L>& v) {
  return detail::Each([](float x) { return Sqrt(x); }, v);
}
template <glm::length_t L>
VecF<L> Abs(const VecF<L>& v) {
  return detail::Each([](float x) { return Abs(x); }, v);
}
template <glm::length_t L>
VecF<L> Clamp(const VecF<L>& v, const VecF<L>& min, const VecF<L>& max) {
  return detail::Each([](float x, float lo, float hi) { return Clamp(x, lo, hi); }, v, min, max);
}
template <glm::length_t L>
VecF<L> Clamp01(const VecF<L>& v) {
  return detail::Each([](float x) { return Clamp01(x); }, v);
}
template <glm::length_t L>
VecF<L> ClampNeg1To1(const VecF<L>& v) {
  return detail::Each([](float x) { return ClampNeg1To1(x); }, v);
}

// The smallest or largest component.
template <glm::length_t L>
float Min(const VecF<L>& v) {
  float result = v[0];
  for (glm::length_t i = 1; i < L; ++i) result = Min(result, v[i]);
  return result;
}
template <glm::length_t L>
float Max(const VecF<L>& v) {
  float result = v[0];
  for (glm::length_t i = 1; i < L; ++i) result = Max(result, v[i]);
  return result;
}

template <glm::length_t L>
VecF<L> Floor(const VecF<L>& v) {
  return detail::Each([](float x) { return Floor(x); }, v);
}
template <glm::length_t L>
VecF<L> Ceil(const VecF<L>& v) {
  return detail::Each([](float x) { return Ceil(x); }, v);
}
template <glm::length_t L>
VecF<L> Round(const VecF<L>& v) {
  return detail::Each([](float x) { return Round(x); }, v);
}
template <glm::length_t L>
VecF<L> Round(const VecF<L>& v, float snapInterval) {
  return detail::Each([=](float x) { return Round(x, snapInterval); }, v);
}
template <glm::length_t L>
  requires(L <= 3)
glm::vec<L, int> FloorToInt(const VecF<L>& v) {
  return detail::Each([](float x) { return FloorToInt(x); }, v);
}
template <glm::length_t L>
  requires(L <= 3)
glm::vec<L, int> CeilToInt(const VecF<L>& v) {
  return detail::Each([](float x) { return CeilToInt(x); }, v);
}
template <glm::length_t L>
  requires(L <= 3)
glm::vec<L, int> RoundToInt(const VecF<L>& v) {
  return detail::Each([](float x) { return RoundToInt(x); }, v);
}

template <glm::length_t L>
VecF<L> Lerp(const VecF<L>& a, const VecF<L>& b, const VecF<L>& t) {
  return detail::Each([](float x, float y, float s) { return Lerp(x, y, s); }, a, b, t);
}
// Interpolates the centres and the sizes.
engine::Rect Lerp(const engine::Rect& a, const engine::Rect& b, float t);
template <glm::length_t L>
VecF<L> InverseLerp(const VecF<L>& a, const VecF<L>& b, const VecF<L>& value) {
  return detail::Each([](float x, float y, float v) { return InverseLerp(x, y, v); }, a, b, value);
}
template <glm::length_t L>
VecF<L> Remap(const VecF<L>& iMin, const VecF<L>& iMax, const VecF<L>& oMin, const VecF<L>& oMax,
              const VecF<L>& value) {
  return detail::Each([](float a, float b, float c, float d, float v) { return Remap(a, b, c, d, v); }, iMin, iMax,
                      oMin, oMax, value);
}
// A position from the input's minimum-maximum corners to the output's.
engine::Vec2 Remap(const engine::Rect& iRect, const engine::Rect& oRect, const engine::Vec2& iPos);
engine::Vec3 Remap(const engine::Bounds& iBounds, const engine::Bounds& oBounds, const engine::Vec3& iPos);

// Every component approximately equal, tested in order up to the first that is not.
template <glm::length_t L>
bool Approximately(const VecF<L>& a, const VecF<L>& b) {
  for (glm::length_t i = 0; i < L; ++i)
    if (!Approximately(a[i], b[i])) return false;
  return true;
}
bool Approximately(const engine::Color& a, const engine::Color& b);

// 2D vectors; angles in radians.
inline float Angle(float x, float y) { return Atan2(y, x); }
inline float Angle(const engine::Vec2& v) { return Angle(v.x, v.y); }
engine::Vec2 Reflect(const engine::Vec2& v, const engine::Vec2& normal);
// v mirrored about the line along axis; the pointer form overwrites *v.
engine::Vec2 Mirror(const engine::Vec2& v, const engine::Vec2& axis);
void Mirror(engine::Vec2* v, const engine::Vec2& axis);
// Interpolates the two angles as they are (not the shorter way) and the lengths; t is not clamped.
engine::Vec2 Slerp(const engine::Vec2& from, const engine::Vec2& to, float t);
// The same with the length as (1 - t) |from| + t |to|.
engine::Vec2 SlerpClamped(const engine::Vec2& from, const engine::Vec2& to, float t);
// The angle between the directions; a vector of length 1e-5 or less counts as zero (pi / 2).
float AngleBetween(const engine::Vec2& a, const engine::Vec2& b);
float AngleBetween(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace Orvane::Math
