#include "content/Layers.h"

#include "content/ShopLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"

namespace content {
namespace {
// The player's own body, so that the hand's throw tests and the pointing ray never meet it.
constexpr int kPlayerLayer = shop::kPlacingAreaLayer + 1;
// The space in front of a shelf area where a player sees its price tag.
constexpr int kAreaReachLayer = kPlayerLayer + 1;
// The tutorial's arrows, which the close-up cameras leave out.
constexpr int kTutorialArrowLayer = kAreaReachLayer + 1;
}  // namespace

void NameLayers() {
  shop::NameLayers();
  engine::layers::SetName(kPlayerLayer, "Player");
  engine::layers::SetName(kAreaReachLayer, "AreaReach");
  engine::layers::SetName(kTutorialArrowLayer, "TutorialArrow");
}

void SetLayerCollisions() {
  engine::PhysicsWorld& physics = engine::physics::Get();
  int held = engine::layers::NameToLayer("FirstPerson");
  int areas = engine::layers::NameToLayer("ItemArea");
  int placing = engine::layers::NameToLayer("PlacingArea");
  for (int layer = 0; layer < engine::layers::kCount; ++layer) {
    physics.SetLayersCollide(held, layer, false);
    // Areas are found by rays alone, and their reach only notices the player.
    physics.SetLayersCollide(areas, layer, false);
    // The placement ghost finds the floor's placing areas by an overlap test; as triggers they
    // would test every standing piece of furniture, part by part, in every step.
    physics.SetLayersCollide(placing, layer, false);
    physics.SetLayersCollide(kAreaReachLayer, layer, layer == kPlayerLayer);
  }
}

}  // namespace content
