#pragma once
// The computer in the real game: the frames of opening its screen and of scrolling
// the whole product catalogue, timed one by one, so that a hitch shows.

namespace engine {
class Window;
class World;
}  // namespace engine

namespace bench {

// Runs the game scene in the world, opens the computer and scrolls the catalogue down and
// up again; prints the mean and the slowest frame of each. Non-zero when the computer did not open.
int MeasureComputer(engine::World& world, engine::Window& window, const char* argv0);

}  // namespace bench
