#pragma once
// The game's content: models, templates, sounds, the shop scene and its interface,
// all built in code and registered with the world.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kGameScene = "Game";

// Registers the scenes and templates of the game.
void Install(engine::World& world);

}  // namespace content
