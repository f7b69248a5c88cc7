#pragma once
// The running shop on top of the building: the day's clock, light and music, the
// checkout counter and its hired cashier, the customers, and their parts of the HUD.

namespace game {
class SceneReferences;
}

namespace content {

struct ShopHandles;

// Builds them into the scene being loaded, once the shop, the services, the player and the HUD stand.
void BuildStoreOperations(const ShopHandles& shop, game::SceneReferences& refs);

}  // namespace content
