/*
 * Builds the station entrance: a stairwell sunk into the pavement, a tiled passage leading on from
 * its foot, and the railings, fence and sign above. The three builders share no state but the
 * constants below, from which the sizes follow, so a change to the well or the steps moves the
 * walls, floor and railings with it. The street reads the same well to leave a hole in its paving.
 */
#include "content/ShopStation.h"

#include <cmath>
#include <vector>

#include "content/ShopPalette.h"
#include "engine/physics/Collider.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

constexpr const char* kChunk = kStreetChunk;
constexpr Area kWell{1.0f, 2.8f, -17.0f, -12.0f};
// Fourteen steps of 0.35 run 4.9 m, which has to fit in the well's 5 m; at 0.2 each they go down
// 2.8 m.
constexpr int kSteps = 14;
constexpr float kRise = 0.2f, kRun = 0.35f;
constexpr float kDepth = kSteps * kRise;  // the passage's floor is this far below the pavement
constexpr float kPassageEnd = -23.5f, kPassageCeiling = -0.6f;
constexpr float kSideWall = 0.2f, kRailHeight = 1.0f, kFenceHeight = 2.4f;
constexpr float kBelowPavement = 0.01f;  // the walls' tops stop short of the paving over them

// The flight of steps, and under it one slope for walking, which agents and feet both take smoothly.
void Stairs(ShopBuild& b) {
  MeshBuilder& paving = b.world.Into(kChunk, *b.materials.paving);
  float width = kWell.SizeX(), mid = (kWell.minX + kWell.maxX) / 2;
  for (int k = 0; k < kSteps; ++k) {
    // Each step is a block standing on the passage's level, so no gap shows under it. The first
    // has its top at -0.2 and is 2.6 high, centred at y = -1.5.
    float top = -kRise * static_cast<float>(k + 1), z = kWell.maxZ - kRun * (static_cast<float>(k) + 0.5f);
    Block(paving, {mid, (top - kDepth) / 2, z}, {width, top + kDepth, kRun}, Color::White());
  }
  // A drop of 2.8 over 4.9 gives a slope of about 29.7 degrees and a length of about 5.64.
  float run = kRun * kSteps, slope = std::atan2(kDepth, run), length = std::hypot(kDepth, run);
  Node& ramp = Node::Create("station stairs", b.statics);
  ramp.SetLayer(kGroundLayer);
  // The normal of the slope, which climbs towards greater z. Moving the box back along it by half
  // its thickness of 0.2 puts its upper face, not its middle, on the line from the pavement's edge
  // to the passage floor.
  Vec3 normal{0, std::cos(slope), -std::sin(slope)};
  ramp.GetTransform().SetPosition(Vec3(mid, -kDepth / 2, kWell.maxZ - run / 2) - normal * 0.1f);
  ramp.GetTransform().SetEulerAngles({-glm::degrees(slope), 0, 0});
  ramp.AddComponent<BoxCollider>([&](BoxCollider& box) { box.SetSize({width, 0.2f, length}); });
  // The floor starts at z = -16.9, where the slope ends, so the two colliders meet.
  float floorFrom = kWell.maxZ - run;
  Area floor{kWell.minX, kWell.maxX, kPassageEnd, floorFrom, -kDepth};
  paving.Plane({floor.SizeX(), floor.SizeZ()}, Color::White(), {floor.Centre()});
  Solid("station floor", floor.Centre() - Vec3(0, 0.2f, 0), {floor.SizeX(), 0.4f, floor.SizeZ()}, kGroundLayer,
        b.statics);
}

// Tiled walls down the well and along the passage, its ceiling under the pavement, and strip lights.
void Passage(ShopBuild& b) {
  MeshBuilder& tiles = b.world.Into(kChunk, *b.materials.painted);
  float length = kWell.maxZ - kPassageEnd, mid = (kWell.maxZ + kPassageEnd) / 2;
  for (float x : {kWell.minX - kSideWall / 2, kWell.maxX + kSideWall / 2}) {
    // The drawn wall runs from -2.8 to -0.01, while its collider goes right up to 0.
    Block(tiles, {x, -kDepth / 2 - kBelowPavement / 2, mid}, {kSideWall, kDepth - kBelowPavement, length}, p::kTile);
    Block(tiles, {x, -kDepth + 0.15f, mid}, {kSideWall + 0.02f, 0.3f, length}, p::kTeal);
    Solid("station wall", {x, -kDepth / 2, mid}, {kSideWall, kDepth, length}, kWallLayer, b.statics);
  }
  float width = kWell.SizeX() + 2 * kSideWall, centreX = (kWell.minX + kWell.maxX) / 2;
  Vec3 end{centreX, -kDepth / 2, kPassageEnd - 0.1f};
  Block(tiles, end, {width, kDepth, 0.2f}, p::kTile);
  Solid("station wall", end, {width, kDepth, 0.2f}, kWallLayer, b.statics);
  // The ceiling covers just the passage beyond the well, 6.5 m of it, and leaves the stairs open
  // to the sky. It fills y from -0.6 to -0.05.
  float ceilingLength = kWell.minZ - kPassageEnd;
  Vec3 ceiling{centreX, (kPassageCeiling - 0.05f) / 2, (kWell.minZ + kPassageEnd) / 2};
  Block(tiles, ceiling, {width, -kPassageCeiling - 0.05f, ceilingLength}, p::kTile);
  Solid("station ceiling", ceiling, {width, -kPassageCeiling - 0.05f, ceilingLength}, kWallLayer, b.statics);
  MeshBuilder& lights = b.world.Into(kChunk, *b.materials.signLights);
  Block(lights, {centreX, kPassageCeiling - 0.02f, ceiling.z}, {0.18f, 0.04f, ceilingLength - 0.6f}, Color::White());
  Block(lights, {centreX, -kDepth + 2.0f, kPassageEnd + 0.01f}, {1.2f, 0.3f, 0.02f}, Color::White());
}

// Railings round the well, the sign on its pole, and the fence across the top of the stairs.
void Surround(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  for (float x : {kWell.minX - 0.07f, kWell.maxX + 0.07f}) {
    // Posts stand at z = -12.05, -13.3, -14.55, -15.8 and -17.05; the limit lies 0.1 past the
    // well's edge so that the last one is kept.
    for (float z = kWell.maxZ - 0.05f; z > kWell.minZ - 0.1f; z -= 1.25f)
      Block(paint, {x, kRailHeight / 2, z}, {0.05f, kRailHeight, 0.05f}, p::kCharcoal);
    Block(paint, {x, kRailHeight, (kWell.minZ + kWell.maxZ) / 2}, {0.05f, 0.05f, kWell.SizeZ()}, p::kCharcoal);
    // The collider is 2.4 high against a rail of 1 m.
    Barrier("station railing", {x, kFenceHeight / 2, (kWell.minZ + kWell.maxZ) / 2},
            {0.1f, kFenceHeight, kWell.SizeZ()}, b.statics);
  }
  float mid = (kWell.minX + kWell.maxX) / 2;
  Block(paint, {mid, kRailHeight, kWell.minZ - 0.07f}, {kWell.SizeX() + 0.2f, 0.05f, 0.05f}, p::kCharcoal);
  Barrier("station railing", {mid, kFenceHeight / 2, kWell.minZ - 0.07f}, {kWell.SizeX() + 0.2f, kFenceHeight, 0.1f},
          b.statics);
  // Closes the one side without a railing, and has no mesh to show for it.
  Solid("station fence", {mid, kFenceHeight / 2, kWell.maxZ + 0.05f}, {kWell.SizeX(), kFenceHeight, 0.1f},
        kIgnoreRaycastLayer, b.statics);
  // The sign: a coral ring with a teal bar across it, facing along the pavement.
  Vec3 pole{0.45f, 0, kWell.maxZ + 0.2f};
  paint.Tube(std::vector<Vec3>{pole, pole + Vec3(0, 2.55f, 0)}, 0.04f, 6, p::kCharcoal);
  Barrier("station sign", pole + Vec3(0, 1.2f, 0), {0.12f, 2.4f, 0.12f}, b.statics);
  Placement face{pole + Vec3(0, 2.9f, 0), {90, 0, 0}};
  paint.Lathe(std::vector<Vec2>{{0.36f, -0.03f}, {0.36f, 0.03f}}, 16, p::kCoral, face);
  // Smaller than the coral but 0.005 longer at each end, so the two do not share a plane; the teal
  // bar is deeper still.
  paint.Lathe(std::vector<Vec2>{{0.25f, -0.035f}, {0.25f, 0.035f}}, 16, p::kCream, face);
  Block(paint, pole + Vec3(0, 2.9f, 0), {0.9f, 0.16f, 0.09f}, p::kTeal, 0.01f);
}

}  // namespace

// The street cuts its pavement round this area, so the hole and the stairs stay in line.
Area StationWell() { return kWell; }

void BuildStation(ShopBuild& b) {
  Stairs(b);
  Passage(b);
  Surround(b);
}

}  // namespace content::shop
