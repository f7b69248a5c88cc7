// hemline-bench: the real game, in the full shop, timed on this machine. It prints
// one JSON object; the comment beside each figure says how it is measured.
// `--keep DIR` leaves the full shop as a save in DIR, to play with `hemline --data-dir DIR`;
// `--screenshot FILE` writes the last frame drawn at each quality (the second replaces the first).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FullShop.h"
#include "Probes.h"
#include "app/Assembly.h"
#include "app/DesktopHost.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SqlitePreferences.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/ControlsTutorial.h"
#include "services/Registry.h"
#include "services/local/ChoiceDialog.h"
#include "services/local/LocalConsent.h"

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2i kSize{1280, 720};
constexpr uint64_t kSeed = 1;
// Frames of each phase: the shop settling, drawn frames at each quality, simulated
// frames for the speed and the growth, the frames of the busy moments, and ten days.
constexpr int kSettle = 300, kWarm = 10, kDrawn = 60, kSimulated = 1200, kBusy = 660, kDays = 10, kDayFrames = 10;
constexpr int kThinnedItems = 500, kIdleFrames = 60;
// Frames of the busy phase at which the player does something.
constexpr int kDeliverAt = 60, kCarryAt = 120, kPlaceAt = 160, kComputerAt = 300, kLeaveAt = 450;

// Processor time of the calling thread or of the whole process. A drawn frame's time on the
// other threads is the software rasteriser's, which the machine's load moves far less than fps.
double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// Says on stderr how long each phase took, so that a slow run shows where it went.
class Phases {
 public:
  void Done(const char* phase) {
    auto now = Clock::now();
    std::fprintf(stderr, "%-14s %6.2f s, %4.0f MB\n", phase, std::chrono::duration<double>(now - last_).count(),
                 bench::RssMb());
    last_ = now;
  }

 private:
  Clock::time_point last_ = Clock::now();
};

struct Figures {
  double fps = 0, fpsDefault = 0, realtimeRatio = 0, growth = 0, worstFrameMs = 0, firstFrameS = 0, peakRssMb = 0;
  int drawCalls = 0, containers = 0, displayed = 0, items = 0, defaultQuality = 0;
  long idleAllocations = 0;
};

class Bench {
 public:
  Bench(const char* argv0, std::string keep, std::string screenshot)
      : argv0_(argv0), keep_(std::move(keep)), screenshot_(std::move(screenshot)) {}
  ~Bench();
  Figures Run();

 private:
  void Start();
  double Frame(bool draw);
  double Frames(int count, bool draw);
  double MedianFrame(int count);
  double DrawnFps(int quality);
  void Busy();
  void TenDays();
  void Idle();
  void Keep();

  const char* argv0_;
  std::string keep_;
  std::string screenshot_;
  fs::path scratch_;
  std::string dataDir_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<bench::FullShop> shop_;
  Figures f_;
};

engine::Json ReadSettings(const std::string& assets) {
  std::ifstream in(assets + "/settings.json");
  std::stringstream text;
  text << in.rdbuf();
  engine::Json settings = engine::Json::Parse(text.str());
  settings.Set("assetsPath", assets);
  return settings;
}

// The game as its host starts it, on a window of the size measured.
void Bench::Start() {
  std::string assets = app::FindAssetsFolder(argv0_);
  engine::settings::Set(ReadSettings(assets));
  engine::device::Install(std::make_unique<engine::DesktopDevice>(engine::DesktopOptions{dataDir_}));
  engine::prefs::SetBackend(keep_.empty() ? engine::prefs::MakeMemoryBackend()
                                          : engine::storage::OpenPreferences(keep_));
  engine::Random::Shared().Seed(kSeed);
  window_ = engine::Window::Open({.title = "hemline-bench", .size = kSize, .offscreen = !bench::HasDisplay()});
  world_ = std::make_unique<engine::World>();
  world_->App().assetsPath = assets;
  app::Assemble(*world_, {.silent = true});
  // A player with a full shop answered the consent dialog long ago: none covers the aisles.
  services::Install<services::ConsentPort>(std::make_unique<services::local::LocalConsent>(
      std::make_shared<services::local::ScriptedChoiceDialog>(services::local::LocalConsent::kRefuse)));
  engine::input::Get().SetScreenSize(engine::Vec2(kSize));
  engine::render::Find()->Resize(window_->DrawableSize());
  app::StartGame(*world_);
  if (game::ControlsTutorial* intro = game::ControlsTutorial::TryInstance()) intro->SetEnabled(false);
  for (int i = 0; i < 2; ++i) {
    world_->RunFrame(kFrame);
    window_->Finish();
  }
  f_.defaultQuality = world_->App().qualityLevel;
}

double Bench::Frame(bool draw) {
  engine::render::Find()->SetDrawing(draw);
  auto start = Clock::now();
  shop_->Step(kFrame);
  world_->RunFrame(kFrame);
  if (draw) window_->Finish();
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (draw) f_.drawCalls = std::max(f_.drawCalls, engine::render::Find()->LastFrameStats().drawCalls);
  return ms;
}

// Returns the mean milliseconds of a frame.
double Bench::Frames(int count, bool draw) {
  double total = 0;
  for (int i = 0; i < count; ++i) total += Frame(draw);
  return total / count;
}

// The median milliseconds of a simulated frame: a shared machine's stalls do not move it.
double Bench::MedianFrame(int count) {
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) ms.push_back(Frame(false));
  std::nth_element(ms.begin(), ms.begin() + count / 2, ms.end());
  return ms[static_cast<size_t>(count / 2)];
}

// fps, fps_default: whole frames (the game's frame, then the GPU finishing it), uncapped,
// at 1280x720 while the player walks the aisles of the open shop.
double Bench::DrawnFps(int quality) {
  engine::render::Find()->SetQuality(quality);
  shop_->RestartWalk();
  Frames(kWarm, true);
  f_.drawCalls = 0;
  double mainCpu = ThreadCpuMs(), allCpu = ProcessCpuMs();
  double fps = 1000.0 / Frames(kDrawn, true);
  mainCpu = (ThreadCpuMs() - mainCpu) / kDrawn;
  allCpu = (ProcessCpuMs() - allCpu) / kDrawn;
  const engine::RenderStats& s = engine::render::Find()->LastFrameStats();
  std::fprintf(stderr,
               "quality %d: %.1f fps (a frame's processor time: %.1f ms on the game's thread, %.1f ms on the "
               "others), at most %d draw calls; the last frame %d meshes, %d culled, %d triangles\n",
               quality, fps, mainCpu, allCpu - mainCpu, f_.drawCalls, s.meshesDrawn, s.meshesCulled, s.triangles);
  if (!screenshot_.empty()) engine::render::Find()->SaveScreenshot(screenshot_);
  return fps;
}

// worst_frame_ms: the slowest simulated frame, not drawn, across two autosaves, a delivery,
// placing a shelf and a visit to the computer.
void Bench::Busy() {
  std::vector<std::pair<double, int>> frames;
  frames.reserve(kBusy);
  for (int i = 0; i < kBusy; ++i) {
    if (i == kDeliverAt) shop_->Deliver();
    if (i == kCarryAt || i == kPlaceAt) shop_->PlaceShelf();
    if (i == kComputerAt || i == kLeaveAt) shop_->UseComputer(i == kComputerAt);
    frames.emplace_back(Frame(false), i);
  }
  // The slowest frames by their number in the phase, so that a spike can be told to its moment.
  constexpr size_t kShown = 5;
  std::partial_sort(frames.begin(), frames.begin() + kShown, frames.end(), std::greater<>());
  std::fprintf(stderr, "busy, slowest frames:");
  for (size_t k = 0; k < kShown; ++k) std::fprintf(stderr, " %d (%.2f ms)", frames[k].second, frames[k].first);
  std::fprintf(stderr, "\n");
  f_.worstFrameMs = frames.front().first;
}

// peak_rss_mb: the process's peak after ten days in the full shop, each ended and the next
// begun as the day report does, with every frame drawn at the first start's quality.
void Bench::TenDays() {
  int mostCalls = f_.drawCalls;
  f_.drawCalls = 0;
  engine::render::Find()->SetQuality(f_.defaultQuality);
  for (int day = 0; day < kDays; ++day) {
    Frames(kDayFrames, true);
    shop_->NextDay();
    std::fprintf(stderr, "day %d: %.0f MB\n", day + 1, bench::RssMb());
  }
  std::fprintf(stderr, "ten days: at most %d draw calls, peak %.0f MB\n", f_.drawCalls, bench::PeakRssMb());
  f_.peakRssMb = bench::PeakRssMb();
  f_.drawCalls = std::max(f_.drawCalls, mostCalls);
}

// idle_allocations: the most heap allocations of the main thread in one frame, with the shop
// closed and the player still, between two autosaves.
void Bench::Idle() {
  shop_->Close();
  Frames(kSettle, false);
  game::SceneReferences::Get().saveManager->worldSaveTimer = 0;
  for (int i = 0; i < kIdleFrames; ++i) {
    bench::allocations::Start();
    Frame(false);
    f_.idleAllocations = std::max(f_.idleAllocations, bench::allocations::Stop());
  }
}

// The full shop is saved as the game saves it, and the rest of the run keeps to memory.
void Bench::Keep() {
  game::SceneReferences::Get().saveManager->SaveWorld();
  engine::prefs::Backend().CommitDurably();
  engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
}

Bench::~Bench() {
  shop_.reset();
  world_.reset();
  engine::prefs::SetBackend(nullptr);
  window_.reset();
  std::error_code ec;
  fs::remove_all(scratch_, ec);
}

Figures Bench::Run() {
  Phases phases;
  scratch_ = fs::temp_directory_path() / ("hemline-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch_ / "launch");
  fs::create_directories(scratch_ / "bench");
  dataDir_ = (scratch_ / "bench").string();
  // first_frame_s: from launching the game's binary, new player, to its first drawn frame.
  std::string game = (fs::path(argv0_).parent_path() / "hemline").string();  // built beside the bench
  f_.firstFrameS = bench::FirstFrameSeconds(game, (scratch_ / "launch").string());
  phases.Done("launch");
  Start();
  phases.Done("start");
  shop_ = std::make_unique<bench::FullShop>(*world_, [this] { window_->Finish(); });
  shop_->Build({});
  engine::navigation::Get().BuildNow();
  Frames(kSettle, false);
  f_.displayed = shop_->Displayed();
  f_.items = shop_->Items();
  f_.containers = shop_->Containers();
  phases.Done("full shop");
  if (!keep_.empty()) Keep();
  f_.fps = DrawnFps(0);
  int mostCalls = f_.drawCalls;
  f_.fpsDefault = DrawnFps(f_.defaultQuality);
  f_.drawCalls = std::max(f_.drawCalls, mostCalls);
  phases.Done("drawn");
  // realtime_ratio: simulated seconds per second of frames that are not drawn.
  auto start = Clock::now();
  double full = MedianFrame(kSimulated);
  f_.realtimeRatio = kSimulated * kFrame / std::chrono::duration<double>(Clock::now() - start).count();
  phases.Done("simulated");
  Busy();
  phases.Done("busy");
  TenDays();
  phases.Done("ten days");
  // growth: the median simulated frame with 2,000 items over the same with 500.
  shop_->ThinOut(kThinnedItems);
  Frames(kWarm, false);
  f_.growth = full / MedianFrame(kSimulated);
  phases.Done("500 items");
  Idle();
  phases.Done("idle");
  return f_;
}

}  // namespace

int main(int argc, char** argv) {
  std::string keep, screenshot;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--keep" && i + 1 < argc) {
      keep = argv[++i];
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: hemline-bench [--keep DIR] [--screenshot FILE]\n");
      return 2;
    }
  }
  Figures f = Bench(argv[0], keep, screenshot).Run();
  std::printf(
      "{\"fps\": %.1f, \"fps_default\": %.1f, \"draw_calls\": %d, \"realtime_ratio\": %.1f, \"growth\": %.2f, "
      "\"worst_frame_ms\": %.2f, \"idle_allocations\": %ld, \"first_frame_s\": %.3f, \"peak_rss_mb\": %.0f}\n",
      f.fps, f.fpsDefault, f.drawCalls, f.realtimeRatio, f.growth, f.worstFrameMs, f.idleAllocations, f.firstFrameS,
      f.peakRssMb);
  std::fprintf(stderr, "full shop: %d containers, %d items, %d of them displayed; first start's quality %d\n",
               f.containers, f.items, f.displayed, f.defaultQuality);
  return 0;
}
