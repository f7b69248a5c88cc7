#pragma once
// The game scene: the shop, its scene services, the player, the HUD and the props, linked together.

namespace content {

// Builds the game scene into the scene being loaded.
void BuildGameScene();

}  // namespace content
