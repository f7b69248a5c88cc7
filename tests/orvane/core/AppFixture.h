#pragma once
// A world with routines and the framework's root over a fresh data folder, run
// frame by frame; it fails a test on every logged error the test did not expect.

#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/core/Log.h"
#include "orvane/core/App.h"
#include "orvane/core/TempDevice.h"

namespace Orvane::testing {

class AppFixture : public ::testing::Test {
 protected:
  AppFixture() {
    engine::routines::Install(world);
    // Frames as long as the tests ask for, however long.
    world.GetTime().maximumDeltaTime = 10;
    App::Init(world);
  }
  ~AppFixture() override { EXPECT_EQ(engine::log::ErrorCount() - errorsAtStart_, expectedErrors_) << "logged errors"; }

  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }
  void ExpectErrors(int count) { expectedErrors_ = count; }
  float Now() const { return static_cast<float>(world.GetTime().time); }

  TempDeviceScope device;
  engine::World world;

 private:
  int errorsAtStart_ = engine::log::ErrorCount();
  int expectedErrors_ = 0;
};

}  // namespace Orvane::testing
