#pragma once
// The shop and its street: the building, the lights and the sky of the game scene.

namespace content {

// Builds the static world of the shop into the scene being loaded.
void BuildShop();

}  // namespace content
