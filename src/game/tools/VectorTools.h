#pragma once
// Constant vectors and the 2D and 3D geometry of the game.

#include "engine/core/Math.h"

namespace game {

struct Vector2Tool {
  static constexpr engine::Vec2 one{1, 1}, right{1, 0}, up{0, 1}, zero{0, 0};
  static constexpr engine::Vec2 _0_0{0, 0}, _1_0{1, 0}, _0_1{0, 1}, _1_1{1, 1};
  // Scratch vector that Lerp overwrites.
  inline static engine::Vec2 _v{0, 0};

  static float Sign(engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3);
  static engine::Vec2 Lerp(engine::Vec2 baseVector, engine::Vec2 targetVector, float t);
  // Segments line1 and line2 meet: vr is set to the crossing and the result is true.
  static bool Intersection(engine::Vec2 line1_v1, engine::Vec2 line1_v2, engine::Vec2 line2_v1, engine::Vec2 line2_v2,
                           engine::Vec2& vr);
  static bool InTriangle(engine::Vec2 v, engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3);
  static bool InRectangle(engine::Vec2 v, engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3, engine::Vec2 v4);
  static bool IsLeft(engine::Vec2 v, engine::Vec2 v1, engine::Vec2 v2);
};

struct Vector3Tool {
  static constexpr engine::Vec3 back{0, 0, -1}, down{0, -1, 0}, forward{0, 0, 1}, left{-1, 0, 0};
  static constexpr engine::Vec3 one{1, 1, 1}, right{1, 0, 0}, up{0, 1, 0}, zero{0, 0, 0};
  // Scratch vector that Distance and Lerp overwrite.
  inline static engine::Vec3 _v{0, 0, 0};

  // Each component a random finite float over the whole float range.
  static engine::Vec3 random();
  static engine::Vec3 Random(engine::Vec3 minVector, engine::Vec3 maxVector, bool sameX);
  // The 2D rules in the x-y plane (z ignored) ...
  static float Sign(engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3);
  static bool IsLeft(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2);
  static bool Intersection(engine::Vec3 a1, engine::Vec3 a2, engine::Vec3 b1, engine::Vec3 b2, engine::Vec3& vr);
  static bool InTriangle(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3);
  static bool InRectangle(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3, engine::Vec3 v4);
  // ... and in the x-z plane.
  static float SignZ(engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3);
  static bool IsLeftZ(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2);
  static bool IntersectionZ(engine::Vec3 a1, engine::Vec3 a2, engine::Vec3 b1, engine::Vec3 b2, engine::Vec3& vr);
  static bool InTriangleZ(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3);
  static bool InRectangleZ(engine::Vec3 v, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3, engine::Vec3 v4);

  // The point of the infinite line through a and b nearest to p.
  static engine::Vec3 ClosestPointOnLine(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p);
  static engine::Vec3 forward_to_right(engine::Vec3 v) { return {v.z, v.y, -v.x}; }
  // Each angle above 180 degrees becomes negative.
  static engine::Vec3 To180Angle(engine::Vec3 v);
  // Degrees from v1 to v2, signed by the side of n.
  static float AngleSigned(engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 n);
  static engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b) { return glm::cross(a, b); }
  static float Dot(engine::Vec3 a, engine::Vec3 b) { return glm::dot(a, b); }
  static float Distance(engine::Vec3 v1, engine::Vec3 v2);
  static engine::Vec3 normalize(engine::Vec3 v) { return v / glm::length(v); }
  static engine::Vec3 Lerp(engine::Vec3 baseVector, engine::Vec3 targetVector, float t);
  static engine::Vec3 LerpAngles(engine::Vec3 baseVector, engine::Vec3 targetVector, float t);
  static engine::Vec3 LerpValue(engine::Vec3 baseVector, engine::Vec3 targetVector, float v);
  static engine::Vec3 LerpAnglesValue(engine::Vec3 baseVector, engine::Vec3 targetVector, float v);
};

struct Vector4Tool {
  static constexpr engine::Vec4 zero{0, 0, 0, 0};
};

}  // namespace game
