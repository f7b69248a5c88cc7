#pragma once
// The physics and drawing layers the game uses by name, and which of them collide.

namespace content {

// Names the game's layers in the engine's table (at start-up).
void NameLayers();
// Carried objects collide with nothing: they neither block the walk nor trip the bin from the hand;
// shelf areas and placing areas touch nothing, and an area's reach only the player.
void SetLayerCollisions();

}  // namespace content
