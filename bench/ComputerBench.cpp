/*
 * Starts the real game scene, drives it by simulated touches and times the frames of two actions
 * on the in-game computer. MeasureComputer sets up the world, lets it settle, then has TapComputer
 * open the screen and Scroll drag the catalogue to both ends. The frames run through one helper
 * that advances the game by a fixed step and returns the real time spent. The order matters:
 * scrolling needs the panel that opening brings up, so a failed opening ends the run early.
 */
#include "ComputerBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "app/Assembly.h"
#include "app/DesktopHost.h"
#include "content/ShopLayout.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/PC.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"

namespace bench {
namespace {
using Clock = std::chrono::steady_clock;
// The game moves on by this much per frame however long the frame really takes, so slow frames do
// not change what happens in it.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDragStep = 36;  // screen pixels a frame

struct Timing {
  std::vector<double> ms;

  // Needs at least one sample, since it divides by the count and reads the largest element. The
  // slow frames are part of the mean they are held against: nine frames of 2 ms and one of 12 ms
  // give a mean of 3, and one frame over twice that.
  void Print(const char* what) const {
    double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    double worst = *std::max_element(ms.begin(), ms.end());
    auto hitches = std::count_if(ms.begin(), ms.end(), [mean](double m) { return m > 2 * mean; });
    std::printf("%s: %zu frames, mean %.2f ms, slowest %.2f ms, %ld over twice the mean\n", what, ms.size(), mean,
                worst, static_cast<long>(hitches));
  }
};

// The window's Finish is inside the measured span, so its cost counts towards the frame.
double Frame(engine::World& world, engine::Window& window) {
  auto start = Clock::now();
  world.RunFrame(kFrame);
  window.Finish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Stands the player at the computer looking at its screen, and taps it.
void TapComputer(engine::World& world, engine::Window& window, engine::Vec2 centre) {
  game::SceneReferences& scene = game::SceneReferences::Get();
  game::Player& player = *scene.player;
  player.GetTransform().SetPosition(content::shop::kComputerPlayer.position);
  // One frame runs after the move so that the camera's position can catch up before the direction
  // to the screen is taken from it.
  Frame(world, window);
  engine::Vec3 to = scene.pC->canvasPC->GetTransform().Position() - scene.mainCam->GetTransform().Position();
  auto& look = *player.GetComponent<game::CameraController>();
  // Yaw 0 looks along +z, hence x before z. Pitch is negated because positive looks down: a target
  // at (1, -1, 1) from the camera gives yaw 45 and pitch about 35.
  look._targetYaw = std::atan2(to.x, to.z) * engine::kRad2Deg;
  look._targetPitch = -std::atan2(to.y, std::hypot(to.x, to.z)) * engine::kRad2Deg;
  // Only the targets were set above; these frames give the view time to turn before the tap at the
  // centre of the screen.
  for (int i = 0; i < 10; ++i) Frame(world, window);
  engine::input::Get().PointerDown(0, centre);
  Frame(world, window);
  // No frame follows the release here, so the first one after it is already among the caller's
  // timed frames.
  engine::input::Get().PointerUp(0, centre);
}

// Drags the product list until it stops at its end in that direction.
void Scroll(engine::World& world, engine::Window& window, engine::Vec2 at, float direction, Timing& timing) {
  // The list is found through the open catalogue, and the results are used unchecked, so the
  // computer must be open by now.
  engine::ScrollView& view = *engine::World::Current()
                                  .FindFirst<game::ProductsPanel>()
                                  ->grid->GetNode()
                                  .GetComponentInParent<engine::ScrollView>();
  float end = direction > 0 ? 0.0f : 1.0f;
  engine::Input& input = engine::input::Get();
  // Stops within 0.001 of the end, or after 40 drags if the list never gets there. A drag is 33
  // timed frames: one for the press, twelve moves covering 432 pixels, and twenty after the
  // release.
  for (int drag = 0; drag < 40 && std::abs(view.VerticalNormalizedPosition() - end) > 0.001f; ++drag) {
    engine::Vec2 finger = at;
    input.PointerDown(0, finger);
    timing.ms.push_back(Frame(world, window));
    for (int step = 0; step < 12; ++step) {
      finger.y += direction * kDragStep;
      input.PointerMove(0, finger);
      timing.ms.push_back(Frame(world, window));
    }
    input.PointerUp(0, finger);
    // Lets the list coast after the finger lifts, so that the loop tests a position that includes
    // the glide.
    for (int glide = 0; glide < 20; ++glide) timing.ms.push_back(Frame(world, window));
  }
}
}  // namespace

int MeasureComputer(engine::World& world, engine::Window& window, const char* argv0) {
  world.App().assetsPath = app::FindAssetsFolder(argv0);
  app::Assemble(world, {.silent = true});
  engine::Vec2i size = window.DrawableSize();
  if (engine::Renderer* renderer = engine::render::Find()) renderer->Resize(size);
  // Touches are given in the same pixels as the drawable size, so that half of it is the centre
  // for the tap and the drags.
  engine::input::Get().SetScreenSize(engine::Vec2(size));
  app::StartGame(world);
  // One second of game time, left untimed so that start-up work stays out of the results.
  for (int i = 0; i < 60; ++i) Frame(world, window);
  engine::Vec2 centre = engine::Vec2(size) * 0.5f;

  Timing opening;
  TapComputer(world, window, centre);
  for (int i = 0; i < 90; ++i) opening.ms.push_back(Frame(world, window));
  if (!game::SceneReferences::Get().pC->usingPC) {
    std::printf("the computer did not open\n");
    return 1;
  }
  Timing scrolling;
  Scroll(world, window, centre, 1, scrolling);
  Scroll(world, window, centre, -1, scrolling);
  opening.Print("opening the computer");
  scrolling.Print("scrolling the catalogue");
  return 0;
}

}  // namespace bench
