/*
 * Runs a small hand-built world frame by frame and checks how the day-night cycle turns an hour
 * into sky blends, light strengths, a light angle and a day count. SetUp wires the cycle to its
 * lights, street lights and sky material, and the tests then read results back from those objects.
 * The clock stands still until a test calls SetUpdateTime(true), so an hour set by ShowHour stays
 * put.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/day/DayNightCycleVipPro.h"

namespace game {
namespace {
using engine::Color;

// A power of two is exact in binary, so adding frames up gives no rounding: Run(1) is exactly 64
// frames.
constexpr float kFrame = 1.0f / 64;

// A cycle with a sun, a moon, street lights and a sky, and distinct colours for each phase.
class DayNightCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before anything is built, so TearDown fails the test if SetUp or the test body logs an
    // error.
    errors_ = engine::log::ErrorCount();
    sky_->SetKind(engine::ShaderKind::Sky);
    engine::render::Lighting().sky = sky_.get();
    engine::Node& node = engine::Node::Create("cycle");
    engine::Node& pivot = engine::Node::Create("light pivot");
    auto& sun = engine::Node::Create("sun").AddComponent<engine::Light>();
    auto& moon = engine::Node::Create("moon").AddComponent<engine::Light>();
    street_ = &engine::Node::Create("street lights");
    cycle_ = &node.AddComponent<DayNightCycleVipPro>([&](DayNightCycleVipPro& c) {
      c.directionalLight = pivot.GetTransform();
      c.sunLight = sun;
      c.moonLight = moon;
      c.streetlight = *street_;
      c.nightSky = Color(0, 0, 0.2f);
      c.sunriseSky = Color(0.8f, 0.4f, 0.2f);
      c.sunriseLightIntensity = 1;
      c.sunsetLightIntensity = 0.6f;
      c.nightLightIntensity = 0.2f;
    });
    Run(kFrame);  // the first frame starts the day at 8:00
  }
  void TearDown() override { EXPECT_EQ(engine::log::ErrorCount(), errors_); }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world_.RunFrame(kFrame);
  }
  // Sets the hour and lets one frame of a stopped clock apply it.
  void ShowHour(float hour) {
    cycle_->hour = hour;
    world_.RunFrame(kFrame);
  }
  // Turns a reading of 339.375 degrees back into the turn of -20.625 that the tests state.
  float Angle() const { return cycle_->directionalLight->LocalEulerAngles().z - 360; }

  engine::World world_;
  std::unique_ptr<engine::Material> sky_ = std::make_unique<engine::Material>();
  DayNightCycleVipPro* cycle_ = nullptr;
  engine::Node* street_ = nullptr;
  int errors_ = 0;
};

TEST_F(DayNightCycleTest, SunriseBlendsFromNightAndTurnsTheLight) {
  ShowHour(6.5f);
  EXPECT_FALSE(street_->ActiveSelf());
  EXPECT_TRUE(cycle_->sunLight->IsEnabled());
  EXPECT_FALSE(cycle_->moonLight->IsEnabled());
  const Color& ambient = engine::render::Lighting().ambientSky;
  // The night sky has no red or green, so both come from the sunrise colour alone: 0.8 x 0.375 =
  // 0.3 for red.
  EXPECT_NEAR(ambient.r, 0.8f * 0.375f, 1e-5f);
  EXPECT_NEAR(ambient.g, 0.4f * 0.375f, 1e-5f);
  EXPECT_NEAR(cycle_->sunLight->Intensity(), 0.375f, 1e-5f);
  EXPECT_NEAR(Angle(), -20.625f, 1e-3f);
}

TEST_F(DayNightCycleTest, SunsetFadesTheSunHalfwayByQuarterToSix) {
  ShowHour(17.75f);
  // Half of the sunset intensity of 0.6.
  EXPECT_NEAR(cycle_->sunLight->Intensity(), 0.3f, 1e-5f);
  EXPECT_NEAR(cycle_->moonLight->Intensity(), 0.3f, 1e-5f) << "both lights get the frame's light";
  EXPECT_NEAR(Angle(), -187.5f, 1e-3f);
  EXPECT_TRUE(street_->ActiveSelf());
}

TEST_F(DayNightCycleTest, ClockRunsAnHourASecondAndCountsTheDayOnceAtMidnight) {
  int changes = 0;
  cycle_->dayChange.Add(engine::Callback<>::Function(nullptr, [&] { ++changes; }));
  cycle_->SetUpdateTime(true);
  Run(1);
  EXPECT_NEAR(cycle_->hour, 9, 0.05f);
  // 0.01 of an hour is left, less than one frame covers, so midnight passes in the first of 16
  // frames and the other 15 must not count the day again.
  cycle_->hour = 23.99f;
  Run(0.25f);
  EXPECT_EQ(cycle_->day, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_LT(cycle_->hour, 1);
  EXPECT_EQ(sky_->GetFloat("_NtoSR"), 0) << "midnight leaves the night sky";
}

TEST_F(DayNightCycleTest, StoppedClockStillGrowsTheBlendOfItsBand) {
  ShowHour(12);
  // ShowHour's own frame may already have moved the blend, so the growth is measured from here.
  float before = sky_->GetFloat("_SRtoD");
  Run(0.5f);
  EXPECT_NEAR(cycle_->hour, 12, 1e-6f);
  EXPECT_NEAR(sky_->GetFloat("_SRtoD") - before, 0.5f, 0.02f);
  EXPECT_EQ(engine::Material::GetGlobalFloat("_WinLight"), 0);
}

}  // namespace
}  // namespace game
