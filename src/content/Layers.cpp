#include "content/Layers.h"

#include "content/ShopLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"

namespace content {
namespace {
// The player's own body, so that the hand's throw tests and the pointing ray never meet it.
constexpr int kPlayerLayer = shop::kPlacingAreaLayer + 1;
}  // namespace

void NameLayers() {
  shop::NameLayers();
  engine::layers::SetName(kPlayerLayer, "Player");
}

void SetLayerCollisions() {
  engine::PhysicsWorld& physics = engine::physics::Get();
  int held = engine::layers::NameToLayer("FirstPerson");
  for (int layer = 0; layer < engine::layers::kCount; ++layer) physics.SetLayersCollide(held, layer, false);
}

}  // namespace content
