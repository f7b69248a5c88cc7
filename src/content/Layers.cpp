#include "content/Layers.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"

namespace content {
namespace {
// The game's layers take the numbers from 8 on, in this order; the player's own body is on "Player",
// so that the hand's throw tests and the pointing ray never meet it.
constexpr const char* kLayers[] = {"FirstPerson", "Pickable",     "ItemArea",    "Ground",
                                   "Wall",        "Interactable", "PlacingArea", "Player"};
constexpr int kFirstGameLayer = 8;
}  // namespace

void NameLayers() {
  int layer = kFirstGameLayer;
  for (const char* name : kLayers) engine::layers::SetName(layer++, name);
}

void SetLayerCollisions() {
  engine::PhysicsWorld& physics = engine::physics::Get();
  int held = engine::layers::NameToLayer("FirstPerson");
  for (int layer = 0; layer < engine::layers::kCount; ++layer) physics.SetLayersCollide(held, layer, false);
}

}  // namespace content
