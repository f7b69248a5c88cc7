#pragma once
// The framework's float maths: named constants, elementary and angle functions,
// clamps, rounding, wrapping, easing, interpolation and critically damped
// smoothing. Pure functions, safe on any thread; the vector, rectangle and box
// forms are in MathVectors.h.

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <type_traits>

namespace Orvane::Math {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float TWO_PI = static_cast<float>(2 * std::numbers::pi);
inline constexpr float PI_2 = static_cast<float>(std::numbers::pi / 2);
inline constexpr float PI_3 = static_cast<float>(std::numbers::pi / 3);
inline constexpr float PI_4 = static_cast<float>(std::numbers::pi / 4);
inline constexpr float PI_8 = static_cast<float>(std::numbers::pi / 8);
inline constexpr float PI_16 = static_cast<float>(std::numbers::pi / 16);
inline constexpr float THREE_PI_2 = static_cast<float>(3 * std::numbers::pi / 2);
inline constexpr float E = std::numbers::e_v<float>;
inline constexpr float GOLDEN_RATIO = std::numbers::phi_v<float>;
inline constexpr float SQRT2 = std::numbers::sqrt2_v<float>;
inline constexpr float RSQRT2 = 0.70710678118654752440f;
inline constexpr float DEG_TO_RAD = static_cast<float>(std::numbers::pi / 180);
inline constexpr float RAD_TO_DEG = static_cast<float>(180 / std::numbers::pi);
// A small double for comparisons (<cfloat> owns the name DBL_EPSILON as a macro).
inline constexpr double DOUBLE_EPSILON = 9.99999943962493e-11;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

namespace detail {
float SmallestKeptFloat();
}  // namespace detail
// The smallest positive float this processor keeps: the smallest denormal, or the
// smallest normal float where denormals are flushed to zero.
inline const float Epsilon = detail::SmallestKeptFloat();

enum class WrapMode { Oblivion = 0, Clamp = 1, Loop = 2, PingPong = 3 };

// Elementary functions: Sqrt in single precision, the others in double precision
// rounded to float.
inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float value, float exponent) { return static_cast<float>(std::pow(double{value}, double{exponent})); }
inline float Exp(float power) { return static_cast<float>(std::exp(double{power})); }
inline float Log(float value) { return static_cast<float>(std::log(double{value})); }
inline float Log(float value, float base) {
  return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}
inline float Log10(float value) { return static_cast<float>(std::log10(double{value})); }

// Trigonometry in radians.
inline float Cos(float angle) { return static_cast<float>(std::cos(double{angle})); }
inline float Sin(float angle) { return static_cast<float>(std::sin(double{angle})); }
inline float Tan(float angle) { return static_cast<float>(std::tan(double{angle})); }
inline float Acos(float value) { return static_cast<float>(std::acos(double{value})); }
inline float Asin(float value) { return static_cast<float>(std::asin(double{value})); }
inline float Atan(float value) { return static_cast<float>(std::atan(double{value})); }
inline float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
// Cosecant, secant, cotangent, versine, coversine and chord.
inline float Csc(float angle) { return 1 / Sin(angle); }
inline float Sec(float angle) { return 1 / Cos(angle); }
inline float Cot(float angle) { return 1 / Tan(angle); }
inline float Ver(float angle) { return 1 - Cos(angle); }
inline float Cvs(float angle) { return 1 - Sin(angle); }
inline float Crd(float angle) { return 2 * Sin(angle / 2); }

inline float Cosh(float x) { return static_cast<float>(std::cosh(double{x})); }
inline float Sinh(float x) { return static_cast<float>(std::sinh(double{x})); }
inline float Tanh(float x) { return static_cast<float>(std::tanh(double{x})); }
inline float Acosh(float x) { return Log(x + Sqrt(x * x - 1)); }
inline float Asinh(float x) { return Log(x + Sqrt(x * x + 1)); }
inline float Atanh(float x) { return 0.5f * Log((1 + x) / (1 - x)); }

inline float Abs(float value) { return std::fabs(value); }
// The most negative int stays itself, as two's complement negation gives.
inline int Abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }

// Min is tested first, so min > max gives min for small values, max for large
// ones; a NaN value passes through.
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline float ClampNeg1To1(float value) { return Clamp(value, -1.0f, 1.0f); }

// The smallest or largest of two to four floats or ints.
template <class T, std::same_as<T>... Rest>
  requires(std::is_same_v<T, float> || std::is_same_v<T, int>) && (sizeof...(Rest) >= 1 && sizeof...(Rest) <= 3)
constexpr T Min(T first, Rest... rest) {
  T result = first;
  ((result = rest < result ? rest : result), ...);
  return result;
}
template <class T, std::same_as<T>... Rest>
  requires(std::is_same_v<T, float> || std::is_same_v<T, int>) && (sizeof...(Rest) >= 1 && sizeof...(Rest) <= 3)
constexpr T Max(T first, Rest... rest) {
  T result = first;
  ((result = rest > result ? rest : result), ...);
  return result;
}
// Of an array: an empty float array gives the largest float; a NaN ends the scan.
float Min(std::span<const float> values);
// Skips NaNs (all NaN: the first); an empty array throws engine::IndexOutOfRangeError.
float Max(std::span<const float> values);
// An empty int array gives the largest int (Min) or the smallest (Max).
int Min(std::span<const int> values);
int Max(std::span<const int> values);

inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
// Nearest integer, halves to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline float Round(float value, float snapInterval) { return Round(value / snapInterval) * snapInterval; }
// Conversions to int saturate at the ends of the int range; NaN gives 0.
int ToInt(float value);
inline int FloorToInt(float value) { return ToInt(Floor(value)); }
inline int CeilToInt(float value) { return ToInt(Ceil(value)); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }

// value wrapped into [0, length].
float Repeat(float value, float length);
// t going back and forth between 0 and length.
float PingPong(float t, float length);

// Wrapping into [min, max) (note the order), or [0, max); integer arithmetic
// wraps around as two's complement does. A zero range gives min (ranged forms)
// or leaves an integer value unchanged.
int Wrap(int value, int max, int min);
int64_t Wrap(int64_t value, int64_t max, int64_t min);
float Wrap(float value, float max, float min);
double Wrap(double value, double max, double min);
int Wrap(int value, int max);
int64_t Wrap(int64_t value, int64_t max);
float Wrap(float value, float max);
double Wrap(double value, double max);
// An index into [0, max) by the mode; Oblivion (and any other value) leaves it.
int WrapIndex(WrapMode mode, int value, int max);
// The int form pings over max - min and clamps to max; the float form pings over
// max - min - 1 and clamps to max - 1.
float Wrap(WrapMode mode, int value, int max, int min);
float Wrap(WrapMode mode, float value, float max, float min);

// Easing of x in [0, 1]; none clamps x.
inline float Smooth01(float x) { return x * x * (3 - 2 * x); }
inline float Smoother01(float x) { return x * x * x * (x * (x * 6 - 15) + 10); }
inline float SmoothCos01(float x) { return 0.5f - 0.5f * Cos(PI * x); }
// |value| / absmax raised to gamma, keeping the sign and the scale; a value past absmax passes.
float Gamma(float value, float absmax, float gamma);

inline float Lerp(float a, float b, float t) { return b * t + (1 - t) * a; }
inline float LerpClamped(float a, float b, float t) { return Lerp(a, b, Clamp01(t)); }
inline float LerpSmooth(float a, float b, float t) { return Lerp(a, b, Smooth01(Clamp01(t))); }
// Not guarded: a == b gives an infinity or NaN.
inline float InverseLerp(float a, float b, float value) { return (value - a) / (b - a); }
inline float InverseLerpSafe(float a, float b, float value) { return b - a == 0 ? 0.0f : InverseLerp(a, b, value); }
inline float InverseLerpClamped(float a, float b, float value) { return Clamp01(InverseLerp(a, b, value)); }
inline float InverseLerpSmooth(float a, float b, float value) { return Smooth01(InverseLerpClamped(a, b, value)); }
inline float Remap(float iMin, float iMax, float oMin, float oMax, float value) {
  return Lerp(oMin, oMax, InverseLerp(iMin, iMax, value));
}
inline float Remap(float iMin, float iMax, float oMin, float oMax, int value) {
  return Remap(iMin, iMax, oMin, oMax, static_cast<float>(value));
}
inline float RemapClamped(float iMin, float iMax, float oMin, float oMax, float value) {
  return Lerp(oMin, oMax, InverseLerpClamped(iMin, iMax, value));
}
// Exponential interpolation a^(1 - t) * b^t, and its inverse.
float Eerp(float a, float b, float t);
float InverseEerp(float a, float b, float v);

// A critically damped spring towards target; velocity is carried between calls.
// It never overshoots: a step that would pass the target ends on it, at rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
// The same towards the nearest turn of the target angle, in radians.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Equal within a millionth of the larger magnitude (at least 8 Epsilon).
inline bool Approximately(float a, float b) {
  return Abs(b - a) < std::fmax(1e-6f * std::fmax(Abs(a), Abs(b)), Epsilon * 8);
}

// An angle in [-half turn, half turn), in degrees or radians.
float NormalizeAngle(float angle, bool useRadians);
inline float ClampIn180(float angle, bool bUseRadians) { return NormalizeAngle(angle, bUseRadians); }
// An angle in [0, full turn).
float ClampIn360(float angle, bool bUseRadians);
// Radians: the shortest signed turn from a to b, in [-pi, pi].
float DeltaAngle(float a, float b);
// Radians: from aRad towards bRad the shorter way; t is clamped.
float LerpAngle(float aRad, float bRad, float t);
// Radians: where v lies between a and b along the shorter way, clamped to [0, 1].
float InverseLerpAngle(float a, float b, float v);

}  // namespace Orvane::Math
