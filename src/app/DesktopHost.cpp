/*
 * Runs the game as a desktop process: Run prepares the data folder, settings, preferences, window
 * and world in that order, then RunFrames loops until a quit event, a signal or the frame limit
 * ends it. A failing step prints its own reason and Run returns 1. Window events and the signal
 * flag are read at the top of each pass, and each way out of the loop goes through Quit. Headless
 * runs use the same loop with a fixed step and no pacing.
 */
#include "app/DesktopHost.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/Assembly.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/storage/SqlitePreferences.h"

namespace app {
namespace {

// A fixed step makes game time independent of the machine's speed: 120 headless frames are 2
// seconds of game time however long they take to compute.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A real frame longer than this (a stall, a debugger) counts as this long.
constexpr float kLongestFrame = 0.25f;
// While minimised the loop still polls for events, about 20 times a second, so a restore or quit
// is noticed within some 50 ms.
constexpr auto kMinimisedNap = std::chrono::milliseconds(50);

// A signal handler may do very little, so it just sets this flag, of the type the language allows
// a handler to write. RunFrames reads it and does the real quitting.
volatile std::sig_atomic_t terminateRequested = 0;
extern "C" void OnTerminate(int) { terminateRequested = 1; }

// Seconds on the steady clock, which does not jump when the system time is set. Only differences
// between two calls mean anything.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Fail(const std::string& line) { std::fprintf(stderr, "hemline: %s\n", line.c_str()); }

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

// On failure `error` holds the end of a sentence, such as "cannot be read", which the caller puts
// after the file's name.
std::optional<engine::Json> ReadJsonFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  engine::Json json = engine::Json::Parse(text.str(), &error);
  // Text in `error` is the sign of a failed parse, so callers pass it in empty.
  if (!error.empty()) return std::nullopt;
  if (!json.IsObject()) {
    error = "is not a JSON object";
    return std::nullopt;
  }
  return json;
}

// Keys of the developer tools that hand out money or destroy stock.
constexpr engine::Key kDeveloperKeys[] = {engine::Key::Space,  engine::Key::LeftControl, engine::Key::Tab,
                                          engine::Key::R,      engine::Key::F1,          engine::Key::F2,
                                          engine::Key::Alpha5, engine::Key::Alpha6,      engine::Key::Alpha7};

}  // namespace

// A candidate counts only when it holds a "locale" folder. For /b/src/app/hemline the order is
// /b/src/app/assets, /b/assets, then the source tree. When none fits, the source path is returned
// anyway, and LoadSettings reports that its settings.json cannot be read.
std::string FindAssetsFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
  for (const fs::path& candidate : {exe / "assets", exe / ".." / ".." / "assets", fs::path(HEMLINE_SOURCE_ASSETS)})
    if (fs::is_directory(candidate / "locale", ec)) return fs::weakly_canonical(candidate, ec).string();
  return HEMLINE_SOURCE_ASSETS;
}

DesktopHost::DesktopHost(HostOptions options) : options_(std::move(options)) {}

// The world goes first, while the window and the preferences backend still exist for whatever its
// parts do as they are destroyed. The backend is detached next and the window closes last.
DesktopHost::~DesktopHost() {
  world_.reset();
  engine::prefs::SetBackend(nullptr);
  window_.reset();
}

int DesktopHost::Run() {
  if (!PrepareDataFolder() || !LoadSettings()) return 1;
  // A screenshot run may go on without a display, because OpenWindow then opens an offscreen
  // window.
  if (!options_.headless && options_.screenshot.empty() && !HasDisplay()) {
    Fail("no display found; run with --headless or --screenshot FILE");
    return 1;
  }
  try {
    engine::prefs::SetBackend(engine::storage::OpenPreferences(dataDir_));
  } catch (const std::exception& e) {
    Fail(e.what());
    return 1;
  }
  if (!OpenWindow()) return 1;
  // Set before the world is built, so a signal during the build is remembered and the loop quits
  // in order before its first frame.
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  if (!BuildWorld()) return 1;
  RunFrames();
  return exitCode_;
}

bool DesktopHost::PrepareDataFolder() {
  namespace fs = std::filesystem;
  dataDir_ = options_.dataDir.empty() ? engine::device::XdgDataFolder() : options_.dataDir;
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  fs::path probe = fs::path(dataDir_) / ".write-test";
  std::ofstream out(probe);
  // Proves the folder writable by writing to it. The stream buffers "ok", so a full disk may show
  // only at close; hence the stream is tested once more after closing.
  if (ec || !out || !(out << "ok") || (out.close(), !out)) {
    Fail("the data folder " + dataDir_ + " cannot be written to" + (ec ? ": " + ec.message() : ""));
    return false;
  }
  fs::remove(probe, ec);
  engine::device::Install(std::make_unique<engine::DesktopDevice>(engine::DesktopOptions{dataDir_}));
  return true;
}

bool DesktopHost::LoadSettings() {
  std::string assets = engine::settings::GetString("assetsPath");
  std::string error;
  auto base = ReadJsonFile(assets + "/settings.json", error);
  if (!base) {
    Fail(assets + "/settings.json " + error);
    return false;
  }
  engine::Json merged = *base;
  if (!options_.settingsFile.empty()) {
    auto overlay = ReadJsonFile(options_.settingsFile, error);
    if (!overlay) {
      Fail("the settings file " + options_.settingsFile + " " + error);
      return false;
    }
    merged = engine::settings::Merge(merged, *overlay);
  }
  // Put back after the merge, so an "assetsPath" in the settings files cannot replace the folder
  // found at launch.
  merged.Set("assetsPath", assets);
  engine::settings::Set(std::move(merged));
  return true;
}

bool DesktopHost::OpenWindow() {
  engine::WindowOptions window;
  window.size = options_.size;
  window.offscreen = options_.headless || !HasDisplay();
  try {
    window_ = engine::Window::Open(window);
  } catch (const std::exception& e) {
    Fail(std::string("the window cannot be opened: ") + e.what());
    return false;
  }
  return true;
}

bool DesktopHost::BuildWorld() {
  // Seeded before anything is assembled, so shared random draws made while modules install or the
  // first scene loads already follow --seed.
  engine::Random::Shared().Seed(
      options_.seed ? *options_.seed
                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world_ = std::make_unique<engine::World>();
  // Assemble builds its folder paths from this, so it is set before the call.
  world_->App().assetsPath = engine::settings::GetString("assetsPath");
  AssemblyOptions assembly;
  assembly.silent = options_.headless;
  try {
    Assemble(*world_, assembly);
  } catch (const engine::DataError& e) {
    // A broken catalogue: each problem on a line of its own, with its file and key.
    std::istringstream lines(e.what());
    for (std::string line; std::getline(lines, line);) Fail(line);
    return false;
  }
  // The input module exists only once Assemble has installed it, which is why the window and the
  // key blocks are set up here.
  engine::Input& input = engine::input::Get();
  window_->Prepare(input);
  if (!options_.developerKeys)
    for (engine::Key key : kDeveloperKeys) input.SetKeyBlocked(key, true);
  // Drawing is switched off only for a headless run without a screenshot.
  drawing_ = !options_.headless || !options_.screenshot.empty();
  if (auto* renderer = engine::render::Find()) {
    renderer->Resize(window_->DrawableSize());
    renderer->SetDrawing(drawing_);
  }
  StartGame(*world_);
  return true;
}

void DesktopHost::RunFrames() {
  double last = Now();
  for (long frame = 0;; ++frame) {
    double start = Now();
    if (!HandleWindowEvents() || terminateRequested) return Quit();
    if (minimised_) {
      std::this_thread::sleep_for(kMinimisedNap);
      // Moves the reference time along, so the time spent minimised does not arrive as one long
      // step after the restore.
      last = Now();
      continue;
    }
    // After a stall of 2 s the game advances by 0.25 s and the rest is dropped.
    float dt = options_.headless ? kHeadlessFrame : static_cast<float>(std::min(start - last, double(kLongestFrame)));
    last = start;
    world_->RunFrame(dt);
    // With a limit of 3, frames 0, 1 and 2 run, since 2 + 1 >= 3. The default of -1 never ends the
    // loop.
    bool lastFrame = options_.frames > 0 && frame + 1 >= options_.frames;
    if (lastFrame && !options_.screenshot.empty())
      if (auto* renderer = engine::render::Find(); !renderer || !renderer->SaveScreenshot(options_.screenshot))
        exitCode_ = 1;
    if (drawing_) window_->Swap();
    if (lastFrame) return Quit();
    if (!options_.headless) Pace(start);
  }
}

// Returns false on a quit request, leaving the events after it unhandled.
bool DesktopHost::HandleWindowEvents() {
  std::vector<engine::WindowEvent> events;
  window_->PollEvents(engine::input::Get(), events);
  for (engine::WindowEvent e : events) {
    switch (e) {
      case engine::WindowEvent::QuitRequested:
        return false;
      case engine::WindowEvent::Minimised:
        // Sent only when the state changes, so repeated Minimised events give the game a single
        // pause.
        if (!minimised_) world_->SendPause(true);
        minimised_ = true;
        break;
      case engine::WindowEvent::Restored:
        if (minimised_) world_->SendPause(false);
        minimised_ = false;
        break;
      case engine::WindowEvent::FocusLost:
        // A finger or key held as the window went away never gets its release.
        engine::input::Get().ReleaseAll();
        world_->SendFocus(false);
        break;
      case engine::WindowEvent::FocusGained:
        world_->SendFocus(true);
        break;
      case engine::WindowEvent::Resized:
        if (auto* renderer = engine::render::Find()) renderer->Resize(window_->DrawableSize());
        window_->Prepare(engine::input::Get());
        break;
    }
  }
  return true;
}

void DesktopHost::Quit() {
  world_->SendFocus(false);
  world_->SendPause(true);
  world_->SendQuit();
}

// Sleeps for what is left of the frame's share. At a rate of 60 a frame that took 10 ms waits
// about 6.7 ms; one that overran does not wait, and its delay is not made up later. A rate of 0 or
// less means no limit.
void DesktopHost::Pace(double frameStart) {
  int rate = world_->App().targetFrameRate;
  if (rate <= 0) return;
  double wait = frameStart + 1.0 / rate - Now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace app
