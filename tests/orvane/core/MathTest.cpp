#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Error.h"
#include "orvane/core/MathVectors.h"

namespace Orvane::Math {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Math, ClampsTestMinFirstAndPassNaN) {
  EXPECT_EQ(Clamp01(-0.5f), 0);
  EXPECT_EQ(Clamp01(1.5f), 1);
  EXPECT_EQ(Clamp01(0.25f), 0.25f);
  EXPECT_TRUE(std::isnan(Clamp01(kNaN)));
  EXPECT_EQ(Clamp(0, 5, 1), 5) << "min > max: small values give min";
  EXPECT_EQ(Clamp(9, 5, 1), 1) << "and large ones max";
  EXPECT_EQ(Clamp01(engine::Vec3(-1, 0.5f, 2)), engine::Vec3(0, 0.5f, 1));
  EXPECT_EQ(Clamp(engine::Vec2(5, -5), engine::Vec2(0, 0), engine::Vec2(1, 1)), engine::Vec2(1, 0));
  EXPECT_EQ(Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST(Math, RoundsHalvesToEven) {
  struct Case {
    float value, rounded;
  };
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.4f, 1}})
    EXPECT_EQ(Round(c.value), c.rounded) << c.value;
  EXPECT_EQ(Round(7.5f, 5), 10);
  EXPECT_EQ(RoundToInt(0.5f), 0);
  EXPECT_EQ(RoundToInt(engine::Vec2(1.5f, 2.5f)), engine::Vec2i(2, 2));
  EXPECT_EQ(FloorToInt(engine::Vec3(-0.5f, 0.5f, 1)), engine::Vec3i(-1, 0, 1));
  EXPECT_EQ(ToInt(1e20f), std::numeric_limits<int>::max()) << "conversions saturate";
  EXPECT_EQ(ToInt(kNaN), 0);
}

TEST(Math, RepeatsPingsAndWraps) {
  EXPECT_EQ(Repeat(-1, 3), 2);
  EXPECT_EQ(PingPong(4, 3), 2);
  EXPECT_EQ(Wrap(-1, 5), 4);
  EXPECT_EQ(Wrap(7, 5, 2), 4);
  EXPECT_EQ(Wrap(3, 0), 3);
  EXPECT_EQ(Wrap(int64_t{-7}, int64_t{5}), 3);
  EXPECT_FLOAT_EQ(Wrap(-1.0f, 5.0f), 4);
  EXPECT_FLOAT_EQ(Wrap(7.5f, 5.0f, 2.0f), 4.5f);
  EXPECT_EQ(Wrap(1.0, 2.0, 2.0), 2.0) << "a zero range gives min";
  // Integer wrapping wraps around the int range instead of overflowing.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(Wrap(kMax, 10, -10), -9) << "kMax + 10 wraps to kMin + 9";
  EXPECT_EQ(Wrap(kMin, -1), 0);
  EXPECT_EQ(WrapIndex(WrapMode::Clamp, 9, 5), 4);
  EXPECT_EQ(WrapIndex(WrapMode::Loop, -1, 5), 4);
  EXPECT_EQ(WrapIndex(WrapMode::PingPong, 5, 5), 3);
  EXPECT_EQ(WrapIndex(WrapMode::Oblivion, 9, 5), 9);
  EXPECT_EQ(Wrap(WrapMode::Clamp, 9, 5, 0), 5) << "the int form clamps to max";
  EXPECT_EQ(Wrap(WrapMode::Clamp, 9.0f, 5.0f, 0.0f), 4) << "the float form to max - 1";
  EXPECT_EQ(Wrap(WrapMode::PingPong, 7, 5, 1), 3);
  EXPECT_EQ(Wrap(WrapMode::PingPong, 7.0f, 5.0f, 1.0f), 1);
  EXPECT_EQ(Wrap(WrapMode::Loop, 7, 5, 2), 4);
}

TEST(Math, AnglesNormalizeAndTakeTheShorterWay) {
  EXPECT_FLOAT_EQ(NormalizeAngle(190, false), -170);
  EXPECT_FLOAT_EQ(NormalizeAngle(180, false), -180) << "[-half, half)";
  EXPECT_FLOAT_EQ(ClampIn360(-90, false), 270);
  EXPECT_FLOAT_EQ(ClampIn180(3 * PI_2, true), -PI_2);
  EXPECT_NEAR(DeltaAngle(0.1f, TWO_PI - 0.1f), -0.2f, 1e-5f);
  EXPECT_NEAR(LerpAngle(0.1f, TWO_PI - 0.1f, 0.5f), 0, 1e-5f);
  EXPECT_NEAR(LerpAngle(0, PI_2, 2), PI_2, 1e-6f) << "t is clamped";
  EXPECT_NEAR(InverseLerpAngle(-0.2f, 0.2f, TWO_PI), 0.5f, 1e-5f);
}

TEST(Math, ApproximatelyScalesWithTheMagnitude) {
  EXPECT_TRUE(Approximately(1, 1.0000005f));
  EXPECT_FALSE(Approximately(0, 1e-30f));
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(engine::Vec2(1, 1), engine::Vec2(1, 1.1f)));
  EXPECT_TRUE(Approximately(engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1.0000001f)));
}

TEST(Math, ArrayMinimaAndMaximaFollowTheirNaNRules) {
  EXPECT_EQ(Min(std::span<const float>()), 3.4028235e38f);
  EXPECT_EQ(Max(std::span<const int>()), std::numeric_limits<int>::min());
  EXPECT_EQ(Min(std::span<const int>()), std::numeric_limits<int>::max());
  EXPECT_THROW(Max(std::span<const float>()), engine::IndexOutOfRangeError);
  std::vector<float> values = {3, kNaN, 1};
  EXPECT_TRUE(std::isnan(Min(values))) << "a NaN ends the scan";
  EXPECT_EQ(Max(values), 3);
  std::vector<float> leadingNaN = {kNaN, 2, 5};
  EXPECT_EQ(Max(leadingNaN), 5);
  std::vector<int> ints = {4, -2, 9};
  EXPECT_EQ(Min(ints), -2);
  EXPECT_EQ(Max(ints), 9);
  EXPECT_EQ(Min(3, 1, 2), 1);
  EXPECT_EQ(Max(1.0f, 4.0f, 2.0f, 3.0f), 4);
  EXPECT_EQ(Max(engine::Vec3(1, 7, 3)), 7);
}

TEST(Math, InterpolatesAndRemaps) {
  EXPECT_EQ(Lerp(2, 4, 1.5f), 5) << "t is not clamped";
  EXPECT_EQ(LerpClamped(2, 4, 1.5f), 4);
  EXPECT_EQ(LerpSmooth(0, 1, 0.5f), 0.5f);
  EXPECT_TRUE(std::isinf(InverseLerp(1, 1, 2)));
  EXPECT_EQ(InverseLerpSafe(1, 1, 2), 0);
  EXPECT_EQ(Remap(0, 10, 100, 200, 5), 150);
  EXPECT_EQ(RemapClamped(0, 10, 100, 200, 20.0f), 200);
  engine::Rect wide = Lerp(engine::Rect{0, 0, 2, 2}, engine::Rect{10, 10, 4, 4}, 0.5f);
  EXPECT_EQ(wide, (engine::Rect{5, 5, 3, 3}));
  EXPECT_EQ(Remap(engine::Rect{0, 0, 10, 10}, engine::Rect{0, 0, 1, 2}, engine::Vec2(5, 5)), engine::Vec2(0.5f, 1));
  engine::Bounds unit{engine::Vec3(0), engine::Vec3(1)};
  engine::Bounds big{engine::Vec3(10), engine::Vec3(2)};
  EXPECT_EQ(Remap(unit, big, engine::Vec3(0)), engine::Vec3(10));
  EXPECT_NEAR(Eerp(1, 100, 0.5f), 10, 1e-4f);
  EXPECT_NEAR(InverseEerp(1, 100, 10), 0.5f, 1e-6f);
  EXPECT_EQ(Gamma(0.5f, 1, 2), 0.25f);
  EXPECT_EQ(Gamma(-0.5f, 1, 2), -0.25f);
  EXPECT_EQ(Gamma(3, 1, 2), 3);
}

TEST(Math, SmoothDampApproachesWithoutPassingTheTarget) {
  float velocity = 0, position = 0;
  for (int step = 0; step < 200; ++step) {
    float next = SmoothDamp(position, 10, velocity, 0.3f, Infinity, 0.02f);
    ASSERT_GE(next, position);
    ASSERT_LE(next, 10);
    position = next;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
  velocity = 100;
  EXPECT_EQ(SmoothDamp(9.99f, 10, velocity, 0.3f, Infinity, 0.02f), 10) << "a step past the target ends on it";
  EXPECT_EQ(velocity, 0);
  velocity = 0;
  float near = SmoothDampAngle(0.1f, TWO_PI - 0.1f, velocity, 0.3f, Infinity, 0.02f);
  EXPECT_LT(near, 0.1f) << "turns the shorter way, through zero";
}

TEST(Math, TwoDimensionalVectorsReflectMirrorAndSlerp) {
  EXPECT_EQ(Reflect(engine::Vec2(1, -1), engine::Vec2(0, 1)), engine::Vec2(1, 1));
  engine::Vec2 v(1, 2);
  EXPECT_EQ(Mirror(v, engine::Vec2(1, 0)), engine::Vec2(1, -2));
  Mirror(&v, engine::Vec2(0, 1));
  EXPECT_EQ(v, engine::Vec2(-1, 2));
  EXPECT_TRUE(Approximately(Slerp(engine::Vec2(1, 0), engine::Vec2(0, 2), 0.5f), engine::Vec2(RSQRT2, RSQRT2) * 1.5f));
  EXPECT_TRUE(
      Approximately(SlerpClamped(engine::Vec2(1, 0), engine::Vec2(0, 3), 0.5f), engine::Vec2(RSQRT2, RSQRT2) * 2.0f));
  EXPECT_FLOAT_EQ(AngleBetween(engine::Vec2(1, 0), engine::Vec2(0, 5)), PI_2);
  EXPECT_FLOAT_EQ(AngleBetween(engine::Vec3(0), engine::Vec3(1, 0, 0)), PI_2) << "a zero vector";
  EXPECT_FLOAT_EQ(Angle(engine::Vec2(0, 1)), PI_2);
}

TEST(Math, ConstantsAndEasing) {
  EXPECT_EQ(TWO_PI, 6.2831855f);
  EXPECT_EQ(E, 2.7182817f);
  EXPECT_EQ(GOLDEN_RATIO, 1.618034f);
  EXPECT_GT(Epsilon, 0);
  EXPECT_EQ(Smooth01(0.5f), 0.5f);
  EXPECT_EQ(Smoother01(1), 1);
  EXPECT_NEAR(SmoothCos01(0.5f), 0.5f, 1e-7f);
  EXPECT_NEAR(Acosh(Cosh(2)), 2, 1e-5f);
  EXPECT_NEAR(Asinh(Sinh(-1)), -1, 1e-5f);
  EXPECT_NEAR(Atanh(Tanh(0.5f)), 0.5f, 1e-5f);
  EXPECT_NEAR(Crd(PI), 2, 1e-6f);
  EXPECT_FLOAT_EQ(Log(8, 2), 3);
}

}  // namespace
}  // namespace Orvane::Math
