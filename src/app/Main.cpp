// hemline: the game on a Linux desktop.
#include <cstdio>

#include "app/DesktopHost.h"
#include "engine/core/Settings.h"

// Stores the assets folder in the settings before the host runs, because LoadSettings reads it
// from there to find settings.json. Help text goes to stdout, errors to stderr with a prefix.
int main(int argc, char** argv) {
  std::string error;
  int exitCode = 0;
  auto options = app::ParseOptions(argc, argv, error, exitCode);
  if (!options) {
    std::fprintf(exitCode == 0 ? stdout : stderr, "%s%s\n", exitCode == 0 ? "" : "hemline: ", error.c_str());
    return exitCode;
  }
  engine::Json settings = engine::Json::MakeObject();
  settings.Set("assetsPath", app::FindAssetsFolder(argv[0]));
  engine::settings::Set(std::move(settings));
  app::DesktopHost host(std::move(*options));
  return host.Run();
}
