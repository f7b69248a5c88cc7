#pragma once
// The one place where the engine's modules, the framework and the game are put
// together. The desktop host, the benchmark and the game's tests all use it.

namespace engine {
class World;
}

namespace app {

struct AssemblyOptions {
  // No sound device at all (headless runs and tests); the game still plays every sound call.
  bool silent = false;
};

// Installs every module into the world, runs the framework's start-up hooks and
// registers the game's scenes and templates.
void Assemble(engine::World& world, const AssemblyOptions& options = {});
// Loads the game's first scene.
void StartGame(engine::World& world);

}  // namespace app
