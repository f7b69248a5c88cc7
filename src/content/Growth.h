#pragma once
// What grows the shop, added to the game scene after the shop and the HUD: the
// computer with its pages, the deliveries' services, the sections' barriers, the
// finishes and the store's name.

namespace game {
class SceneReferences;
}

namespace content {

struct ShopHandles;

void BuildGrowth(game::SceneReferences& refs, const ShopHandles& shop);

}  // namespace content
