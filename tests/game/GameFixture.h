#pragma once
// The real game scene, built headless through the assembly on an offscreen GL
// window, with a fixed seed, a memory preference store and a simulated clock;
// tests act on it through touches and keys as a player would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Assembly.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "services/Registry.h"
#include "services/local/LocalConsent.h"

namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class GameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::Open({.title = "test", .size = {64, 64}, .offscreen = true}).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    Boot();
  }
  // Builds the game on the preference store as it stands: a restart when the store holds a save.
  void Boot() {
    engine::Json settings = ReadSettings();
    for (const auto& [key, value] : settingsOverride.Members()) settings.Set(key, value);
    engine::settings::Set(settings);
    engine::Random::Shared().Seed(1234);
    world = std::make_unique<engine::World>();
    world->App().assetsPath = HEMLINE_SOURCE_ASSETS;
    app::Assemble(*world, {.silent = true});
    engine::Input& in = engine::input::Get();
    in.SetScreenSize(kScreen);
    in.SetHasKeyboard(true);
    if (engine::Renderer* renderer = engine::render::Find()) {
      renderer->Resize(engine::Vec2i(kScreen));
      renderer->SetDrawing(false);
    }
    // The player turns ads down unless a test says otherwise, so that no consent dialog waits for a tap.
    services::Install<services::ConsentPort>(std::make_unique<services::local::LocalConsent>(
        std::make_shared<services::local::ScriptedChoiceDialog>(services::local::LocalConsent::kRefuse)));
    BeforeStart();
    app::StartGame(*world);
    if (!fullStartUp) {
      SkipStartUp();
      FinishLoading();
    }
    Frames(2);
  }
  // Runs once the services are in place and before the scene starts: a test may swap them here.
  virtual void BeforeStart() {}
  // Tests of the shop's rules start in an open shop: no loading screen, no introduction.
  void SkipStartUp();
  // Runs the frames the loading screen still takes (the consent question is settled over it).
  void FinishLoading();
  // Ends the game as closing its window does, and starts it again on the same store.
  void Restart() {
    world->SendQuit();
    world.reset();
    Boot();
  }
  void TearDown() override {
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore) << "the game logged an error";
    world.reset();
  }

  static engine::Json ReadSettings() {
    std::ifstream in(std::string(HEMLINE_SOURCE_ASSETS) + "/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Json settings = engine::Json::Parse(text.str());
    settings.Set("connectivityProbeUrl", kOfflineUrl);  // nothing leaves the machine
    return settings;
  }
  // A loopback port where nothing listens.
  static constexpr const char* kOfflineUrl = "http://127.0.0.1:9/";

  engine::Input& input() const { return engine::input::Get(); }
  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world->RunFrame(dt);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A finger that goes down, stays for `seconds` and lifts where it went down.
  void Tap(engine::Vec2 at, float seconds = 0.1f, int finger = 0) {
    input().PointerDown(finger, at);
    Frames(1);
    if (seconds > kFrame) Seconds(seconds - kFrame);
    input().PointerUp(finger, at);
    Frames(1);
  }
  // A key pressed for one frame.
  void Press(engine::Key key) {
    input().KeyDown(key);
    Frames(1);
    input().KeyUp(key);
    Frames(1);
  }
  // The screen point of a node of the interface (its rectangle's centre).
  static engine::Vec2 ScreenPointOf(const engine::Node& node);
  void TapNode(const engine::Node& node) { Tap(ScreenPointOf(node)); }
  static engine::Vec2 Centre() { return kScreen * 0.5f; }

  static constexpr engine::Vec2 kScreen{1920, 1080};
  int errorsBefore = engine::log::ErrorCount();
  // The start as a player sees it: the loading screen and, in a first session, the introduction.
  bool fullStartUp = false;
  // Keys that replace those of assets/settings.json at the next boot, as --settings does.
  engine::Json settingsOverride = engine::Json::MakeObject();
  std::unique_ptr<engine::World> world;
  static inline engine::Window* window_ = nullptr;
};

}  // namespace game::testing
