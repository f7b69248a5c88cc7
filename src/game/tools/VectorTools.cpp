/*
 * Works out the plane geometry once in 2D, and the 3D versions reuse it by projecting onto x-y or,
 * for the names ending in Z, onto x-z. The side, triangle and rectangle tests rest on the sign of
 * a cross product, the segment crossing on two line parameters. Blends go either a clamped
 * fraction of the way or a fixed amount per component through floatFollow. Distance and the Lerp
 * functions write to static scratch vectors, so they belong on one thread.
 */
#include "game/tools/VectorTools.h"

#include <limits>

#include "engine/core/Random.h"
#include "game/tools/ValueHolders.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// The x-y or x-z plane of a 3D vector, as a 2D one.
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
Vec2 XZ(Vec3 v) { return {v.x, v.z}; }

// A random float in [lo, hi] that stays finite even when hi - lo is not.
float FiniteRange(float lo, float hi) {
  float t = engine::Random::Shared().Value();
  return lo * (1 - t) + hi * t;
}
}  // namespace

// Twice the signed area of the triangle, positive when the points run counter-clockwise and 0 when
// they share a line: (0,0), (1,0), (0,1) gives 1.
float Vector2Tool::Sign(Vec2 v1, Vec2 v2, Vec2 v3) {
  return (v1.x - v3.x) * (v2.y - v3.y) - (v2.x - v3.x) * (v1.y - v3.y);
}

Vec2 Vector2Tool::Lerp(Vec2 baseVector, Vec2 targetVector, float t) {
  t = engine::mathf::Clamp01(t);
  _v = baseVector + (targetVector - baseVector) * t;
  return _v;
}

bool Vector2Tool::Intersection(Vec2 line1_v1, Vec2 line1_v2, Vec2 line2_v1, Vec2 line2_v2, Vec2& vr) {
  Vec2 d1 = line1_v2 - line1_v1, d2 = line2_v2 - line2_v1, gap = line1_v1 - line2_v1;
  // The denominator is the cross product of the two directions; s runs along line2 and t along
  // line1. For (0,0)-(2,2) and (0,2)-(2,0) it is -8, both parameters are 0.5 and the crossing is
  // (1,1).
  float den = d1.x * d2.y - d1.y * d2.x;
  float s = (-d1.y * gap.x + d1.x * gap.y) / den;
  float t = (gap.y * d2.x - gap.x * d2.y) / den;
  // Parallel segments give NaN or infinities, which fail these comparisons.
  const bool crosses = s >= 0 && s <= 1 && t >= 0 && t <= 1;
  if (!crosses) return false;
  vr = line1_v1 + d1 * t;
  return true;
}

bool Vector2Tool::InTriangle(Vec2 v, Vec2 v1, Vec2 v2, Vec2 v3) {
  // Being on the same side of all three edges means inside, whichever way the corners run. A point
  // on an edge gives 0, which counts as the positive side.
  bool b1 = Sign(v, v2, v3) < 0, b2 = Sign(v, v1, v2) < 0, b3 = Sign(v, v3, v1) < 0;
  return b1 == b2 && b2 == b3;
}

bool Vector2Tool::InRectangle(Vec2 v, Vec2 v1, Vec2 v2, Vec2 v3, Vec2 v4) {
  // Split along the diagonal from v1 to v3, so the corners have to be given in order around the
  // shape.
  return InTriangle(v, v1, v2, v3) || InTriangle(v, v1, v3, v4);
}

bool Vector2Tool::IsLeft(Vec2 v, Vec2 v1, Vec2 v2) {
  return (v.y - v1.y) * (v2.x - v1.x) - (v.x - v1.x) * (v2.y - v1.y) > 0;
}

Vec3 Vector3Tool::random() {
  constexpr float kMax = std::numeric_limits<float>::max();
  return {FiniteRange(-kMax, kMax), FiniteRange(-kMax, kMax), FiniteRange(-kMax, kMax)};
}

Vec3 Vector3Tool::Random(Vec3 minVector, Vec3 maxVector, bool sameX) {
  float x = FiniteRange(minVector.x, maxVector.x);
  // One draw from the x range fills all three components; the y and z ranges are then ignored.
  if (sameX) return {x, x, x};
  return {x, FiniteRange(minVector.y, maxVector.y), FiniteRange(minVector.z, maxVector.z)};
}

float Vector3Tool::Sign(Vec3 v1, Vec3 v2, Vec3 v3) { return Vector2Tool::Sign(XY(v1), XY(v2), XY(v3)); }
bool Vector3Tool::IsLeft(Vec3 v, Vec3 v1, Vec3 v2) { return Vector2Tool::IsLeft(XY(v), XY(v1), XY(v2)); }
bool Vector3Tool::InTriangle(Vec3 v, Vec3 v1, Vec3 v2, Vec3 v3) {
  return Vector2Tool::InTriangle(XY(v), XY(v1), XY(v2), XY(v3));
}
bool Vector3Tool::InRectangle(Vec3 v, Vec3 v1, Vec3 v2, Vec3 v3, Vec3 v4) {
  return Vector2Tool::InRectangle(XY(v), XY(v1), XY(v2), XY(v3), XY(v4));
}
bool Vector3Tool::Intersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& vr) {
  Vec2 r;
  if (!Vector2Tool::Intersection(XY(a1), XY(a2), XY(b1), XY(b2), r)) return false;
  vr.x = r.x;
  vr.y = r.y;
  return true;
}

float Vector3Tool::SignZ(Vec3 v1, Vec3 v2, Vec3 v3) { return Vector2Tool::Sign(XZ(v1), XZ(v2), XZ(v3)); }
bool Vector3Tool::IsLeftZ(Vec3 v, Vec3 v1, Vec3 v2) { return Vector2Tool::IsLeft(XZ(v), XZ(v1), XZ(v2)); }
bool Vector3Tool::InTriangleZ(Vec3 v, Vec3 v1, Vec3 v2, Vec3 v3) {
  return Vector2Tool::InTriangle(XZ(v), XZ(v1), XZ(v2), XZ(v3));
}
bool Vector3Tool::InRectangleZ(Vec3 v, Vec3 v1, Vec3 v2, Vec3 v3, Vec3 v4) {
  return Vector2Tool::InRectangle(XZ(v), XZ(v1), XZ(v2), XZ(v3), XZ(v4));
}
bool Vector3Tool::IntersectionZ(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& vr) {
  Vec2 r;
  if (!Vector2Tool::Intersection(XZ(a1), XZ(a2), XZ(b1), XZ(b2), r)) return false;
  // The second 2D coordinate stands for z here, and vr.y keeps the caller's value.
  vr.x = r.x;
  vr.z = r.y;
  return true;
}

Vec3 Vector3Tool::ClosestPointOnLine(Vec3 a, Vec3 b, Vec3 p) {
  Vec3 ab = b - a;
  // The share of ab at which p projects; it is not clamped, so the point may lie before a or past
  // b. The two points must differ.
  float t = glm::dot(p - a, ab) / glm::dot(ab, ab);
  return a + ab * t;
}

Vec3 Vector3Tool::To180Angle(Vec3 v) {
  for (int i = 0; i < 3; ++i)
    if (v[i] > 180) v[i] -= 360;
  return v;
}

float Vector3Tool::AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) {
  // The sine part is measured along n, so n should be a unit vector perpendicular to both; x to y
  // about z gives 90.
  return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * engine::kRad2Deg;
}

float Vector3Tool::Distance(Vec3 v1, Vec3 v2) {
  _v = v1 - v2;
  return glm::length(_v);
}

Vec3 Vector3Tool::Lerp(Vec3 baseVector, Vec3 targetVector, float t) {
  t = engine::mathf::Clamp01(t);
  _v = baseVector + (targetVector - baseVector) * t;
  return _v;
}

Vec3 Vector3Tool::LerpAngles(Vec3 baseVector, Vec3 targetVector, float t) {
  return Lerp(To180Angle(baseVector), To180Angle(targetVector), t);
}

Vec3 Vector3Tool::LerpValue(Vec3 baseVector, Vec3 targetVector, float v) {
  // Each component steps by itself, so the path may bend: (0,0,0) towards (10,2,0) by 3 gives
  // (3,2,0).
  return {floatFollow::Step(baseVector.x, targetVector.x, v), floatFollow::Step(baseVector.y, targetVector.y, v),
          floatFollow::Step(baseVector.z, targetVector.z, v)};
}

Vec3 Vector3Tool::LerpAnglesValue(Vec3 baseVector, Vec3 targetVector, float v) {
  return LerpValue(To180Angle(baseVector), To180Angle(targetVector), v);
}

}  // namespace game
