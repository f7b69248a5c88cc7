#pragma once
// Private to the shop's builders: what they share while the shop is being built,
// and the parts each of them builds.

#include <array>
#include <vector>

#include "content/ShopLighting.h"
#include "content/ShopMaterials.h"
#include "content/ShopPlan.h"
#include "content/StaticWorld.h"

namespace content::shop {

// The chunks of the static world. Floors and walls (the expensive pixels) and glass are
// merged for each room, so a room behind a wall or a hoarding costs nothing; the cheap
// painted parts are merged into a few large meshes, as every draw has its price.
inline constexpr const char* kInteriorChunk = "Interior";  // trim, lamps and ceilings of every room
inline constexpr const char* kStreetChunk = "Street";      // the street, the shop front and the station
inline constexpr const char* kTownChunk = "Town";          // the buildings round the street and the garden

struct ShopBuild {
  ShopMaterials materials;
  StaticWorld world;
  engine::Transform* statics = nullptr;  // the merged meshes, colliders and occluders that never change
  engine::Transform* props = nullptr;    // models of their own: lamps, trees, benches...
  std::array<engine::Node*, kSections.size()> sections{};   // each section's root
  std::array<engine::Node*, kSections.size()> hoardings{};  // what each section hides until it opens
  std::vector<engine::Vec3> ceilingLamps;                   // where the shop's lamps hang, for the lamp mask
  std::vector<engine::Vec3> streetLamps;                    // where the street lamps' heads are
};

// The floors, walls, ceilings, trim and lamps of every room, with their colliders and placing areas.
void BuildRooms(ShopBuild& build);
// The hoarding in each section's arches, and the paper in the windows of a closed section.
void BuildHoardings(ShopBuild& build);
// The glazed shop front with its door, awning and fascia, and the building above it.
void BuildShopFront(ShopBuild& build);
// Pavement, road, lamps, trees, railings, the station entrance and the buildings round the street;
// the glow round each street lamp goes under `streetLights`.
void BuildStreet(ShopBuild& build, engine::Node& streetLights);
// What the garden-side windows look out on.
void BuildGarden(ShopBuild& build);
// The sun, moon, sky and lamp mask, set to the opening hour (after the lamps are placed).
LightingHandles BuildLighting(const ShopBuild& build, engine::Node& streetLights);

// A box of `size` placed in a chunk's mesh: centred at `centre`.
inline void Block(engine::MeshBuilder& mesh, engine::Vec3 centre, engine::Vec3 size, const engine::Color& color,
                  float bevel = 0) {
  mesh.Box(size, bevel, color, {centre});
}

}  // namespace content::shop
