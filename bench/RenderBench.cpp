// hemline-bench: times the renderer on the bench shop and prints frames per
// second and draw calls for each quality level, so that speed is watched from the start;
// with --scene computer, the frames of the game's computer as it opens and scrolls.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "BenchShop.h"
#include "ComputerBench.h"
#include "GameShop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace {

struct Options {
  engine::Vec2i size{1280, 720};
  int frames = 120;
  int warmup = 10;
  int quality = -1;  // every level
  float hour = 13;
  std::string screenshot;
  bool gameShop = false;  // the game's own shop instead of the bench's
  bool computer = false;  // the game itself, at its computer
  int openSections = 8;
  bench::ShopCounts counts;
  // Where the camera stands and looks: x, y, z, pitch, yaw (the door, looking in, by default).
  std::optional<std::array<float, 5>> eye;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--frames") o.frames = std::max(1, std::atoi(value.c_str()));
    if (key == "--quality") o.quality = std::atoi(value.c_str());
    if (key == "--hour") o.hour = std::strtof(value.c_str(), nullptr);
    if (key == "--screenshot") o.screenshot = value;
    if (key == "--items") o.counts.items = std::atoi(value.c_str());
    if (key == "--containers") o.counts.containers = std::atoi(value.c_str());
    if (key == "--people") o.counts.people = std::atoi(value.c_str());
    if (key == "--boxes") o.counts.boxes = std::atoi(value.c_str());
    if (key == "--scene") o.gameShop = value == "game";
    if (key == "--scene") o.computer = value == "computer";
    if (key == "--open") o.openSections = std::clamp(std::atoi(value.c_str()), 0, 8);
    std::array<float, 5> e{};
    if (key == "--eye" && std::sscanf(value.c_str(), "%f,%f,%f,%f,%f", &e[0], &e[1], &e[2], &e[3], &e[4]) == 5)
      o.eye = e;
    if (key == "--size") std::sscanf(value.c_str(), "%dx%d", &o.size.x, &o.size.y);
  }
  return o;
}

void Measure(engine::World& world, engine::Window& window, engine::Renderer& renderer, const Options& o, int quality) {
  renderer.SetQuality(quality);
  if (o.gameShop) bench::SetGameHour(o.hour, renderer.Quality().shadowMap);
  for (int i = 0; i < o.warmup; ++i) world.RunFrame(1.0f / 60.0f), window.Finish();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.frames; ++i) {
    world.RunFrame(1.0f / 60.0f);
    window.Finish();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const engine::RenderStats& s = renderer.LastFrameStats();
  std::printf("quality %d: %.1f fps (%.2f ms a frame), %d draw calls, %d meshes drawn, %d culled, %d triangles\n",
              quality, o.frames / seconds, 1000.0 * seconds / o.frames, s.drawCalls, s.meshesDrawn, s.meshesCulled,
              s.triangles);
}

}  // namespace

int main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  auto window = engine::Window::Open({.title = "hemline-bench", .size = o.size, .offscreen = !std::getenv("DISPLAY")});
  engine::World world;
  engine::Renderer& renderer = engine::render::Install(world);
  renderer.Resize(window->DrawableSize());
  if (o.computer) return bench::MeasureComputer(world, *window, argv[0]);
  engine::Camera& camera =
      o.gameShop ? bench::BuildGameShop(world, o.counts, o.openSections, argv[0]) : bench::BuildShop(o.counts);
  if (o.eye) {
    camera.GetTransform().SetPosition({(*o.eye)[0], (*o.eye)[1], (*o.eye)[2]});
    camera.GetTransform().SetEulerAngles({(*o.eye)[3], (*o.eye)[4], 0});
  }
  if (o.gameShop)
    bench::SetGameHour(o.hour, renderer.Quality().shadowMap);
  else
    bench::SetHour(o.hour);
  std::printf("%s on %s, %dx%d\n", window->RendererName().c_str(), window->DriverName().c_str(), o.size.x, o.size.y);
  for (int q = 0; q <= 3; ++q)
    if (o.quality < 0 || o.quality == q) Measure(world, *window, renderer, o, q);
  if (!o.screenshot.empty() && !renderer.SaveScreenshot(o.screenshot)) return 1;
  return 0;
}
