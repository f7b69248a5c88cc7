/*
 * Computes the wrapping, clamping, easing and angle results that are too long to sit inline. The
 * plain Wrap overloads forward to integer and real templates, and the WrapMode forms choose
 * between those, PingPong and Clamp. Repeat carries PingPong and the shortest-turn functions, and
 * SmoothDampAngle restates its target so that SmoothDamp can do the work. Nothing is remembered
 * between calls; the spring's velocity lives with the caller.
 */
#include "orvane/core/Math.h"

#include "engine/core/Error.h"

namespace Orvane::Math {
namespace {

// Keeps omega in SmoothDamp finite when the smooth time is zero or negative: it is at most 2 /
// 0.0001 = 20000.
constexpr float kMinSmoothTime = 0.0001f;
// Coefficients of the spring's decay polynomial.
constexpr float kDecay2 = 0.48f;
constexpr float kDecay3 = 0.235f;

// Two's complement arithmetic without undefined behaviour.
template <class I>
I WrappingAdd(I a, I b) {
  using U = std::make_unsigned_t<I>;
  return static_cast<I>(static_cast<U>(a) + static_cast<U>(b));
}
template <class I>
I WrappingSub(I a, I b) {
  using U = std::make_unsigned_t<I>;
  return static_cast<I>(static_cast<U>(a) - static_cast<U>(b));
}
// The remainder with the sign of the dividend; a divisor of -1 leaves nothing.
template <class I>
I Remainder(I a, I b) {
  // The smallest integer divided by -1 overflows, which is undefined for % as well. A zero divisor
  // must be ruled out by the caller.
  return b == -1 ? 0 : a % b;
}

template <class I>
I WrapInteger(I value, I max, I min) {
  if (max == min) return min;
  // The remainder is negative for values below min, and adding max then equals adding min plus one
  // range. Wrap(1, 5, 2) has remainder -1 and gives 4.
  I r = Remainder(WrappingSub(value, min), WrappingSub(max, min));
  return r < 0 ? WrappingAdd(r, max) : WrappingAdd(r, min);
}
template <class I>
I WrapInteger(I value, I max) {
  if (max == 0) return value;
  I r = Remainder(value, max);
  return r < 0 ? WrappingAdd(r, max) : r;
}
template <class F>
F WrapReal(F value, F max, F min) {
  F range = max - min;
  if (range == 0) return min;
  F r = std::fmod(value - min, range);
  return r < 0 ? range + r + min : r + min;
}
template <class F>
F WrapReal(F value, F max) {
  // Unlike the integer form, a max of zero gives NaN here, as fmod does.
  F r = std::fmod(value, max);
  return r < 0 ? r + max : r;
}

}  // namespace

namespace detail {
float SmallestKeptFloat() {
  // volatile makes the multiplication happen at run time, so the result shows how the processor
  // treats denormals rather than what the compiler would fold.
  volatile float denormal = std::numeric_limits<float>::denorm_min();
  return denormal * 1.0f != 0.0f ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<float>::min();
}
}  // namespace detail

float Min(std::span<const float> values) {
  float result = std::numeric_limits<float>::max();
  for (float value : values) {
    if (std::isnan(value)) return value;
    if (value < result) result = value;
  }
  return result;
}

float Max(std::span<const float> values) {
  if (values.empty()) throw engine::IndexOutOfRangeError();
  // A NaN taken as the starting value would win, since comparing with it is always false. Later
  // NaNs lose for the same reason: NaN, 2, NaN, 5 gives 5.
  size_t first = 0;
  while (first < values.size() && std::isnan(values[first])) ++first;
  if (first == values.size()) return values[0];
  float result = values[first];
  for (float value : values.subspan(first + 1))
    if (value > result) result = value;
  return result;
}

int Min(std::span<const int> values) {
  int result = std::numeric_limits<int>::max();
  for (int value : values) result = value < result ? value : result;
  return result;
}

int Max(std::span<const int> values) {
  int result = std::numeric_limits<int>::min();
  for (int value : values) result = value > result ? value : result;
  return result;
}

int ToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  // The largest int rounds up to 2147483648 as a float, so >= also stops that value, whose cast
  // would be undefined.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// Floor rather than truncation brings negatives into range: Repeat(-1, 4) is -1 + 4 = 3. The clamp
// catches rounding just outside the ends.
float Repeat(float value, float length) { return Clamp(value - Floor(value / length) * length, 0.0f, length); }

float PingPong(float t, float length) { return length - Abs(Repeat(t, length * 2) - length); }

int Wrap(int value, int max, int min) { return WrapInteger(value, max, min); }
int64_t Wrap(int64_t value, int64_t max, int64_t min) { return WrapInteger(value, max, min); }
float Wrap(float value, float max, float min) { return WrapReal(value, max, min); }
double Wrap(double value, double max, double min) { return WrapReal(value, max, min); }
int Wrap(int value, int max) { return WrapInteger(value, max); }
int64_t Wrap(int64_t value, int64_t max) { return WrapInteger(value, max); }
float Wrap(float value, float max) { return WrapReal(value, max); }
double Wrap(double value, double max) { return WrapReal(value, max); }

int WrapIndex(WrapMode mode, int value, int max) {
  switch (mode) {
    case WrapMode::PingPong:
      // The length is max - 1 because both end indices are valid: with max 4, value 4 turns back
      // to 2. With max 1 the length is zero, PingPong yields NaN and ToInt makes it index 0.
      return ToInt(PingPong(static_cast<float>(value), static_cast<float>(WrappingSub(max, 1))));
    case WrapMode::Loop:
      return Wrap(value, max);
    case WrapMode::Clamp:
      return Clamp(value, 0, WrappingSub(max, 1));
    default:
      return value;
  }
}

float Wrap(WrapMode mode, int value, int max, int min) {
  switch (mode) {
    case WrapMode::PingPong: {
      float offset =
          std::trunc(PingPong(static_cast<float>(WrappingSub(value, min)), static_cast<float>(WrappingSub(max, min))));
      return static_cast<float>(min) + offset;
    }
    case WrapMode::Loop:
      return static_cast<float>(Wrap(value, max, min));
    case WrapMode::Clamp:
      return static_cast<float>(Clamp(value, min, max));
    default:
      return static_cast<float>(value);
  }
}

float Wrap(WrapMode mode, float value, float max, float min) {
  switch (mode) {
    case WrapMode::PingPong:
      // Only the offset is truncated, so results lie whole steps from min: value 2.75 with max 5
      // and min 0.5 has offset 2.25 and gives 2.5.
      return std::trunc(PingPong(value - min, max - min - 1)) + min;
    case WrapMode::Loop:
      return Wrap(value, max, min);
    case WrapMode::Clamp:
      return Clamp(value, min, max - 1);
    default:
      return value;
  }
}

float Gamma(float value, float absmax, float gamma) {
  if (Abs(value) > absmax) return value;
  auto sign = static_cast<float>((value > 0) - (value < 0));
  return sign * Pow(Abs(value) / absmax, gamma) * absmax;
}

float Eerp(float a, float b, float t) {
  // Equal steps of t multiply by equal ratios: halfway from 1 to 100 is 10.
  return static_cast<float>(std::pow(double{a}, 1.0 - t) * std::pow(double{b}, double{t}));
}

float InverseEerp(float a, float b, float v) {
  return static_cast<float>(std::log(double{a} / v) / std::log(double{a} / b));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::fmax(kMinSmoothTime, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x without calling exp. A zero deltaTime gives 1, which leaves position and
  // velocity as they were.
  const float decay = 1 / (1 + x + kDecay2 * x * x + kDecay3 * x * x * x);
  // Caps the distance the spring feels: with maxSpeed 10 and smoothTime 0.5, anything farther than
  // 5 pulls as if it were 5 away.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;
  // Compares with the real target, not the capped goal. Rising from 0 to 10, an output of 10.2
  // makes both sides true; falling from 10 to 0, an output of -0.1 makes both false.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Moves the target to within half a turn of current: from 3 to -3 the spring heads for about
  // 3.28. The result is not normalized.
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float NormalizeAngle(float angle, bool useRadians) {
  const float half = useRadians ? PI : 180.0f;
  const float full = useRadians ? TWO_PI : 360.0f;
  // Shifting by half a turn puts the seam at the half turn: 270 degrees becomes 450, then 90, then
  // -90, and 180 becomes -180.
  float c = std::fmod(half + angle, full);
  return (c < 0 ? c + full : c) - half;
}

float ClampIn360(float angle, bool bUseRadians) {
  float normalized = NormalizeAngle(angle, bUseRadians);
  return normalized < 0 ? normalized + (bUseRadians ? TWO_PI : 360.0f) : normalized;
}

float DeltaAngle(float a, float b) { return Repeat(b - a + PI, TWO_PI) - PI; }

float LerpAngle(float aRad, float bRad, float t) {
  float d = Repeat(bRad - aRad, TWO_PI);
  // An exact half turn stays positive here, while DeltaAngle gives -pi for it.
  if (d > PI) d -= TWO_PI;
  return aRad + d * Clamp01(t);
}

float InverseLerpAngle(float a, float b, float v) {
  const float d = DeltaAngle(a, b);
  // Measuring v from the middle of the arc clamps an angle outside it to the nearer end: for a 0,
  // b 2 and v 6, the position is about -0.28, which gives 0.
  const float h = a + d / 2;
  return InverseLerpClamped(a, a + d, h + DeltaAngle(h, v));
}

}  // namespace Orvane::Math
