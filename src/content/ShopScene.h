#pragma once
// The shop and its street: the building, its sections behind their hoardings, the
// street and the garden, the light, and the empty spots where the rest of content
// puts its objects (see ShopLayout.h).

#include <array>
#include <map>
#include <string>

#include "content/ShopLayout.h"
#include "content/ShopLighting.h"
#include "engine/render/Material.h"

namespace content {

struct ShopSection {
  const shop::SectionPlan* plan = nullptr;
  engine::Ref<engine::Node> root;      // holds the section's floor collider and placing area
  engine::Ref<engine::Node> hoarding;  // what opening the section hides (the section's barrier)
};

// What the shop leaves for the rest of content: the handles of the finishes, the day
// cycle and the sections, and the spot nodes by name.
struct ShopHandles {
  engine::Ref<engine::Material> floorAndWalls;  // the finishes' first material: floor and wall textures
  engine::Ref<engine::Material> walls;          // the finishes' second material: the wall texture
  shop::LightingHandles lighting;
  std::array<ShopSection, shop::kSections.size()> sections;
  std::map<std::string, engine::Ref<engine::Transform>, std::less<>> spots;

  // The node of a spot of ShopLayout.h; throws when the shop has no such spot.
  engine::Transform& Spot(const shop::Spot& spot) const;
};

// Builds the static world of the shop into the scene being loaded.
ShopHandles BuildShop();

}  // namespace content
