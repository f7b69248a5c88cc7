/*
 * Turns the command line into HostOptions with CLI11. The size is taken as text and checked after
 * parsing. On failure the result is empty, with the message in `error` and exit code 2; --help
 * takes the same path with code 0.
 */
#include "app/HostOptions.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {
// "1280x720" into a size; false when it is no size of at least 64 by 64.
bool ParseSize(const std::string& text, engine::Vec2i& size) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion catches trailing text: "1280x720" fills three fields, "1280x720p" four
  // and "1280x" two, and only three passes.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  constexpr int kMin = 64, kMax = 16384;
  if (w < kMin || h < kMin || w > kMax || h > kMax) return false;
  size = {w, h};
  return true;
}
}  // namespace

std::optional<HostOptions> ParseOptions(int argc, char** argv, std::string& error, int& exitCode) {
  HostOptions options;
  std::string size;
  uint64_t seed = 0;
  CLI::App cli{"Hemline: run a clothing shop.", "hemline"};
  cli.add_option("--data-dir", options.dataDir, "where saves and logs go");
  cli.add_option("--settings", options.settingsFile, "JSON whose keys replace those of assets/settings.json");
  cli.add_option("--size", size, "window size, WxH");
  auto* seedOption = cli.add_option("--seed", seed, "random seed");
  cli.add_flag("--headless", options.headless, "no window or sound; frames of 1/60 s, as fast as they compute");
  cli.add_option("--frames", options.frames, "quit in good order after N frames")->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", options.screenshot, "write the last frame as a PNG");
  cli.add_flag("--developer-keys", options.developerKeys,
               "pass on the developer keys that hand out money or destroy stock");
  // CallForHelp derives from ParseError, so it has to be caught first, or --help would end as an
  // error.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    error = cli.help();
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    exitCode = 2;
    return std::nullopt;
  }
  if (!size.empty() && !ParseSize(size, options.size)) {
    error = "--size: \"" + size + "\" is not a size like 1280x720";
    exitCode = 2;
    return std::nullopt;
  }
  // Asks whether the option was given rather than looking at its value, so --seed 0 is a real
  // seed.
  if (seedOption->count() > 0) options.seed = seed;
  return options;
}

}  // namespace app
