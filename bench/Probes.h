#pragma once
// What the benchmark reads beside the game: heap allocations of the main thread,
// the process's peak memory, and the time the game's own binary takes to draw.

#include <string>

namespace bench {

// Counts the main thread's heap allocations between Start and Stop.
namespace allocations {
void Start();
long Stop();
}  // namespace allocations

// A display is named, so windows are real ones.
bool HasDisplay();
// The most memory the process has held, and what it holds now, in MB.
double PeakRssMb();
double RssMb();
// Seconds from launching the game at `binary` to its first drawn frame; negative when it failed.
double FirstFrameSeconds(const std::string& binary, const std::string& dataDir);

}  // namespace bench
