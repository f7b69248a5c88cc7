#pragma once
// A world whose frames run posted work, a memory preference store and a data
// folder of the test's own; a test fails on any error it did not expect.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "services/Registry.h"

namespace services {

class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr int kMaxFrames = 10000;
  // How long a test waits for another thread or a loopback answer before it calls it lost.
  static constexpr std::chrono::seconds kPatience{10};

  ServicesFixture() {
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    std::string pattern = (std::filesystem::temp_directory_path() / "hemline-services-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    errors = engine::log::ErrorCount();
  }
  ~ServicesFixture() override {
    UninstallAll();
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { EXPECT_EQ(engine::log::ErrorCount(), errors) << "errors were logged"; }

  void Frames(int count, float seconds = kFrameSeconds) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }
  // Runs frames until `done` holds; false when it never did.
  template <class F>
  bool RunUntil(F done, float seconds = kFrameSeconds) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) world.RunFrame(seconds);
    return done();
  }

  // Runs frames until `done` holds, giving threads of the machine their time; false when it never did.
  template <class F>
  bool WaitFor(F done) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.RunFrame(kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  engine::World world;
  std::filesystem::path folder;
  int errors = 0;
};

}  // namespace services
