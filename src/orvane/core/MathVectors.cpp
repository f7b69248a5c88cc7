/*
 * Extends the scalar maths to vectors, rectangles, boxes and colours, mostly by reducing each case
 * to simpler overloads. Interpolation between 2D directions goes through polar form, blending
 * angle and length apart before FromAngle rebuilds the vector. Both AngleBetween forms share one
 * template.
 */
#include "orvane/core/MathVectors.h"

namespace Orvane::Math {
namespace {

constexpr float kZeroLength = 1e-5f;

template <glm::length_t L>
VecF<L> NormalizedOrZero(const VecF<L>& v) {
  float length = glm::length(v);
  // Dividing by a zero length would give NaN components.
  return length > kZeroLength ? v / length : VecF<L>(0.0f);
}

template <glm::length_t L>
float AngleBetweenDirections(const VecF<L>& a, const VecF<L>& b) {
  // Rounding can push the dot product of unit vectors just past 1, where Acos gives NaN. A zero
  // vector has dot product 0 and so counts as a quarter turn away.
  return Acos(ClampNeg1To1(glm::dot(NormalizedOrZero(a), NormalizedOrZero(b))));
}

engine::Vec2 FromAngle(float angle, float length) { return engine::Vec2(Cos(angle), Sin(angle)) * length; }

float InterpolatedAngle(const engine::Vec2& from, const engine::Vec2& to, float t) {
  // Blends the angles as plain numbers, without choosing the shorter way round as LerpAngle does.
  return NormalizeAngle((1 - t) * Angle(from) + t * Angle(to), true);
}

}  // namespace

engine::Rect Lerp(const engine::Rect& a, const engine::Rect& b, float t) {
  const auto lerp = [t](float x, float y) { return Lerp(x, y, t); };
  engine::Vec2 center = detail::Each(lerp, a.Center(), b.Center());
  engine::Vec2 size = detail::Each(lerp, a.Size(), b.Size());
  engine::Vec2 min = center - size / 2.0f;
  return {min.x, min.y, size.x, size.y};
}

engine::Vec2 Remap(const engine::Rect& iRect, const engine::Rect& oRect, const engine::Vec2& iPos) {
  return Remap(iRect.Min(), iRect.Max(), oRect.Min(), oRect.Max(), iPos);
}

engine::Vec3 Remap(const engine::Bounds& iBounds, const engine::Bounds& oBounds, const engine::Vec3& iPos) {
  return Remap(iBounds.Min(), iBounds.Max(), oBounds.Min(), oBounds.Max(), iPos);
}

bool Approximately(const engine::Color& a, const engine::Color& b) { return Approximately(a.ToVec4(), b.ToVec4()); }

// The normal must have unit length; (3, -1) against (0, 1) gives (3, 1).
engine::Vec2 Reflect(const engine::Vec2& v, const engine::Vec2& normal) { return v - 2 * glm::dot(v, normal) * normal; }

engine::Vec2 Mirror(const engine::Vec2& v, const engine::Vec2& axis) {
  // Dividing by the squared length lets the axis have any length but zero: (1, 3) about (2, 0)
  // gives (1, -3).
  return 2 * (glm::dot(v, axis) / glm::dot(axis, axis)) * axis - v;
}

void Mirror(engine::Vec2* v, const engine::Vec2& axis) { *v = Mirror(*v, axis); }

engine::Vec2 Slerp(const engine::Vec2& from, const engine::Vec2& to, float t) {
  float fromLength = glm::length(from);
  // Going from length 2 to length 4, the halfway vector has length 3 whatever the angle between
  // them.
  return FromAngle(InterpolatedAngle(from, to, t), fromLength + (glm::length(to) - fromLength) * t);
}

engine::Vec2 SlerpClamped(const engine::Vec2& from, const engine::Vec2& to, float t) {
  return FromAngle(InterpolatedAngle(from, to, t), (1 - t) * glm::length(from) + t * glm::length(to));
}

float AngleBetween(const engine::Vec2& a, const engine::Vec2& b) { return AngleBetweenDirections(a, b); }
float AngleBetween(const engine::Vec3& a, const engine::Vec3& b) { return AngleBetweenDirections(a, b); }

}  // namespace Orvane::Math
