#pragma once
// The desktop host: checks the folders and settings, opens the window, puts the
// engine, the framework and the game together, and runs frames until it quits,
// sending focus loss, pause and quit in that order as a phone does.

#include <memory>
#include <string>

#include "app/HostOptions.h"

namespace engine {
class Window;
class World;
}  // namespace engine

namespace app {

class DesktopHost {
 public:
  explicit DesktopHost(HostOptions options);
  ~DesktopHost();
  // Runs the game; returns the process's exit code.
  int Run();

 private:
  bool PrepareDataFolder();
  bool LoadSettings();
  bool OpenWindow();
  // False, having said why, when the game cannot be put together (a broken catalogue).
  bool BuildWorld();
  void RunFrames();
  bool HandleWindowEvents();
  void Quit();
  void Pace(double frameStart);

  HostOptions options_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::World> world_;
  std::string dataDir_;
  bool drawing_ = true;
  bool minimised_ = false;
  int exitCode_ = 0;
};

// Finds the assets folder: beside the binary, two folders up (a build tree), or the source tree.
std::string FindAssetsFolder(const char* argv0);

}  // namespace app
