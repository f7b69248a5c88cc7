#pragma once
// The store's services in the scene: the store database with the catalogue's lists,
// the box factory with its box models and delivery spot, the developer back end and analytics.

namespace game {
class SceneReferences;
}

namespace content {

struct ShopHandles;

// Also gives each of the shop's sections its catalogue asset and its hoarding as the barrier.
void BuildStore(game::SceneReferences& refs, const ShopHandles& shop);

}  // namespace content
