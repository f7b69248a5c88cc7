/*
 * Implements the colour, box, rotation, matrix and scalar operations that the header declares.
 * Rotations are quaternions, with Euler degrees converted at the edges; QuatToEuler undoes the
 * order that EulerToQuat applies, so the two must change together. Several functions test for tiny
 * lengths or angles before dividing, and return a plain fallback.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

Color Color::Linear() const {
  auto toLinear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return {toLinear(r), toLinear(g), toLinear(b), a};
}

bool Bounds::Contains(Vec3 p) const {
  Vec3 lo = Min(), hi = Max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// A default Bounds is a point at the origin, and that point counts: adding (2, 0, 0) gives centre
// (1, 0, 0) and extents (1, 0, 0).
void Bounds::Encapsulate(Vec3 p) {
  Vec3 lo = glm::min(Min(), p), hi = glm::max(Max(), p);
  *this = FromMinMax(lo, hi);
}

Quat AngleAxis(float degrees, Vec3 axisDir) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axisDir)); }

Quat QuatIdentity() { return Quat(1, 0, 0, 0); }

Quat EulerToQuat(Vec3 degrees) {
  // z first, then x, then y: q = qy * qx * qz.
  Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, axis::right);
  Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, axis::up);
  Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, axis::forward);
  return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  // Matrix of R = Ry * Rx * Rz; read pitch from the forward vector's y.
  Mat3 m = glm::mat3_cast(q);
  // Columns are the images of the axes: m[2] = forward, m[1] = up, m[0] = right.
  float sinPitch = -m[2][1];
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinPitch = mathf::Clamp(sinPitch, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0, roll = 0;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near straight up or down, yaw and roll turn about the same line and only their combination
    // can be recovered. Roll is set to 0 and yaw takes it all: pitch 90, yaw 30, roll 10 comes
    // back as yaw 20.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  auto wrap = [](float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which must become 0.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
}

Quat LookRotation(Vec3 direction, Vec3 upHint) {
  float len = glm::length(direction);
  if (len < 1e-6f) return QuatIdentity();
  Vec3 f = direction / len;
  Vec3 r = glm::cross(upHint, f);
  // An upHint parallel to the direction gives no right axis, so another is tried: world up, or
  // world right when the direction is itself nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? axis::up : axis::right, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  Mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

// q and -q are the same rotation, hence the abs. Angles under about 0.16 degrees come out as
// exactly 0, which RotateTowards uses to finish on the target and avoid dividing by zero.
float QuatAngle(const Quat& a, const Quat& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = QuatAngle(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  // Scaling the rotation's columns equals translation * rotation * scale, so scale acts along the
  // object's own axes.
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

namespace mathf {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// floor makes negative values wrap upwards: -30 with length 360 gives 330. The length must not be
// zero.
float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }

// Folds a sawtooth of twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value. Its small floor lets 0 equal 0, which the strict
  // comparison would otherwise refuse.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.0f);
}

float RoundHalfEven(float value, int digits) {
  if (!std::isfinite(value)) return value;
  // Work in double on the decimal text's value, so 2.675f (2.67499995...) rounds as it prints.
  double scale = std::pow(10.0, digits);
  double scaled = static_cast<double>(value) * scale;
  double rounded = std::nearbyint(scaled);  // default rounding mode: half to even
  return static_cast<float>(rounded / scale);
}

// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. In all three conversions the result
// must fit an int.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace mathf

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * mathf::Clamp01(t); }

Color Lerp(const Color& a, const Color& b, float t) {
  t = mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

// Vectors no longer than 1e-5 become zero, so a Ray built from one has a zero direction.
Vec3 SafeNormalize(Vec3 v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
  float sq = glm::dot(planeNormal, planeNormal);
  if (sq < kEpsilon) return v;
  // Dividing by the squared length lets the normal have any length: (3, 4, 0) on normal (0, 2, 0)
  // gives (3, 0, 0).
  return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

}  // namespace engine
