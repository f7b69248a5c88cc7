#pragma once
// The store's services in the scene: the store database with the catalogue's lists,
// the box factory with its box models and delivery spot, the developer back end and analytics.

namespace engine {
class Transform;
}
namespace game {
class SceneReferences;
}

namespace content {

void BuildStore(game::SceneReferences& refs, engine::Transform& deliverySpot);

}  // namespace content
