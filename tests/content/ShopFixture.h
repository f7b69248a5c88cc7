#pragma once
// The game's shop, built once for a suite of tests in a world assembled as the game
// assembles it, over an offscreen window; and a walker the tests steer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Assembly.h"
#include "content/ShopScene.h"
#include "engine/core/Log.h"
#include "engine/physics/FirstPersonCharacter.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace content::testing {

// A first-person character whose input a test sets.
class Walker : public engine::FirstPersonCharacter {
 public:
  engine::CharacterInput input;

 protected:
  engine::CharacterInput ReadInput() override { return input; }
  ENGINE_CLASS_NOFIELDS(Walker, engine::FirstPersonCharacter)
};

class ShopFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::Open({.title = "test", .size = {64, 64}, .offscreen = true});
    world_ = std::make_unique<engine::World>();
    world_->App().assetsPath = HEMLINE_ASSETS;
    app::Assemble(*world_, {.silent = true});
    world_->AddScene("shop test", [](engine::Scene&) { shop_ = BuildShop(); });
    world_->LoadSceneNow("shop test");
  }
  static void TearDownTestSuite() {
    shop_ = {};
    world_.reset();
    window_.reset();
  }
  void SetUp() override { errorsBefore_ = engine::log::ErrorCount(); }
  void TearDown() override { EXPECT_EQ(engine::log::ErrorCount(), errorsBefore_) << "a call logged an error"; }

  static void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world_->RunFrame(kFrame);
  }
  static engine::World& World() { return *world_; }
  static const ShopHandles& Shop() { return shop_; }

 private:
  static inline std::unique_ptr<engine::Window> window_;
  static inline std::unique_ptr<engine::World> world_;
  static inline ShopHandles shop_;
  int errorsBefore_ = 0;
};

}  // namespace content::testing
