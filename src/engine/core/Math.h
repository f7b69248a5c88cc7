#pragma once
// Vectors, rotations, colours and scalar helpers of the engine's space:
// left-handed, x right, y up, z forward, metres; Euler angles in degrees,
// applied z, then x, then y; positive pitch looks down.

#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kEpsilon = 1.17549435e-38f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

// A colour with straight alpha, components 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  // From a packed 0xRRGGBB value.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  // sRGB to linear, alpha unchanged.
  Color Linear() const;
  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
};

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box by centre and half size.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
  bool Contains(Vec3 p) const;
  void Encapsulate(Vec3 p);
  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

// Rotation from Euler degrees (pitch x, yaw y, roll z), applied z, then x, then y.
Quat EulerToQuat(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 QuatToEuler(const Quat& q);
// Rotation that turns forward to `direction` and up as near to `upHint` as it can.
Quat LookRotation(Vec3 direction, Vec3 upHint = axis::up);
Quat AngleAxis(float degrees, Vec3 axisDir);
Quat QuatIdentity();
// Angle between two rotations in degrees.
float QuatAngle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Translation, rotation and scale into one matrix.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

// Scalar helpers with the usual game-engine meanings.
namespace mathf {
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
float MoveTowards(float current, float target, float maxDelta);
// v wrapped into [0, length).
float Repeat(float v, float length);
float PingPong(float t, float length);
// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
// Rounds to `digits` decimals, halves to even, as money is rounded.
float RoundHalfEven(float value, int digits);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace mathf

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(const Color& a, const Color& b, float t);
// Clamps the vector's length to at most `maxLength`.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 SafeNormalize(Vec3 v);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

// A half-line: an origin and a unit direction (cameras make them, physics casts them).
struct Ray {
  Vec3 origin{0};
  Vec3 direction{axis::forward};
  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(SafeNormalize(towards)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
