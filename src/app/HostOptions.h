#pragma once
// The desktop host's command line.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace app {

struct HostOptions {
  std::string dataDir;       // empty: the XDG data folder
  std::string settingsFile;  // keys laid over assets/settings.json
  engine::Vec2i size{1280, 720};
  std::optional<uint64_t> seed;
  bool headless = false;
  long frames = -1;  // quit in good order after this many frames; -1 never
  std::string screenshot;
  bool developerKeys = false;
};

// Parses the command line; on a bad option returns nothing and sets `error`
// (or `exitCode` 0 for --help, whose text goes to `error` too).
std::optional<HostOptions> ParseOptions(int argc, char** argv, std::string& error, int& exitCode);

}  // namespace app
