// The walled garden behind the shop, which the garden annex, the accessory bay and
// the gallery look out on: lawn, a path, hedges, beds and trees, and the backs of the
// houses round it.

#include <array>

#include "content/ShopModels.h"
#include "content/ShopPalette.h"
#include "content/ShopStreetParts.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

// The lawn, paths, walls, hedges and beds merge under this one name, while BuildFrontage adds
// corner coordinates to it, so each house gets a chunk of its own.
constexpr const char* kChunk = kTownChunk;
constexpr float kFar = -34.0f, kNorth = 22.0f, kSouth = -16.0f;  // the garden walls
constexpr float kWallHeight = 2.6f;
// Each area is minX, maxX, minZ, maxZ. The four meet edge to edge and step round the rooms: -19
// and 5 are the garden annex's sides, -20 the upper gallery's, 9 the accessory bay's. A change to
// those floors in kSections needs the same change here.
constexpr std::array<Area, 4> kLawns = {
    {{kFar, -19, -1, kNorth}, {kFar, -20, kSouth, -1}, {-19, -12, 5, kNorth}, {-12, -10, 9, kNorth}}};

void Lawn(ShopBuild& b) {
  MeshBuilder& lawn = b.world.Into(kChunk, *b.materials.lawn);
  // Sunk by 1 cm, so the gravel, whose top is at 0.01, lies 2 cm above the grass and does not
  // flicker against it.
  for (const Area& a : kLawns) lawn.Plane({a.SizeX(), a.SizeZ()}, Color::White(), {a.Centre() - Vec3(0, 0.01f, 0)});
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  const Color gravel = Color::Hex(0xD8CBB3), brick = p::kBrick;
  Block(paint, {-26, 0.0f, 3}, {1.4f, 0.02f, 36}, gravel);
  Block(paint, {-22.5f, 0.0f, 12}, {7, 0.02f, 1.4f}, gravel);
  // Each wall is its start and end along its run, its fixed coordinate on the other axis, and
  // whether it runs along x. The first stands at x = -34 from z = -16 to 22, so mid is 3 and
  // length 38. The side towards the shop gets no wall.
  for (auto [from, to, at, alongX] : std::array<std::tuple<float, float, float, bool>, 3>{
           {{kSouth, kNorth, kFar, false}, {kFar, -10, kNorth, true}, {kFar, -20, kSouth, true}}}) {
    float mid = (from + to) / 2, length = to - from;
    Vec3 centre = alongX ? Vec3(mid, kWallHeight / 2, at) : Vec3(at, kWallHeight / 2, mid);
    Vec3 size = alongX ? Vec3(length, kWallHeight, 0.3f) : Vec3(0.3f, kWallHeight, length);
    Block(paint, centre, size, brick);
    // The coping: multiplying by (1, 0, 1) drops the wall's height, and adding 0.1 makes a slab
    // 0.1 thick that overhangs by 5 cm on each side. Its centre at 2.65 rests its underside on the
    // wall's top at 2.6.
    Block(paint, centre + Vec3(0, kWallHeight / 2 + 0.05f, 0), size * Vec3(1, 0, 1) + Vec3(0.1f, 0.1f, 0.1f), p::kKerb);
  }
}

// Hedges along the walls, beds of flowers, trees and a bench by the path.
void Planting(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  Block(paint, {kFar + 0.9f, 0.7f, 3}, {1.2f, 1.4f, 36}, p::kLeaves, 0.15f);
  Block(paint, {-22, 0.7f, kNorth - 0.9f}, {22, 1.4f, 1.2f}, p::kLeaves, 0.15f);
  // The beds' centres run from z = -12 to 19.2; at 1.8 long in steps of 2.4 they leave gaps of
  // 0.6.
  for (int i = 0; i < 14; ++i) {
    float z = -12.0f + 2.4f * static_cast<float>(i);
    Block(paint, {-28.2f, 0.12f, z}, {1.6f, 0.24f, 1.8f}, Color::Hex(0x6B4E36), 0.03f);
    // The middle flower is coral and stands 0.7 further along z than its two neighbours, which are
    // cream in odd beds and pale coral in even ones.
    for (int k = 0; k < 3; ++k)
      paint.Sphere(0.22f, 6, k % 2 ? p::kCoral : (i % 2 ? p::kCream : p::kCoralPale),
                   {{-28.6f + 0.4f * static_cast<float>(k), 0.35f, z + (k % 2 ? 0.35f : -0.35f)}});
  }
  Mesh& tree = SharedMesh("shop/street tree", models::StreetTree);
  // The yaw comes from x, so the trees look different without a table of angles: x = -23 gives
  // -713, the same as 7 degrees, and x = -30 gives 150. Two trees at the same x would be turned
  // alike.
  for (Vec3 at : {Vec3(-23, 0, -8), Vec3(-30, 0, 8), Vec3(-23.5f, 0, 16), Vec3(-15.5f, 0, 15), Vec3(-31, 0, -10),
                  Vec3(-24, 0, 4)})
    Place(tree, *b.materials.painted, at, at.x * 31, b.props, "garden tree");
  Place(SharedMesh("shop/bench", models::Bench), *b.materials.painted, {-24.6f, 0, 9.5f}, 90, b.props, "garden bench");
}

// The backs of the street's houses and the houses beyond the garden walls.
void Houses(ShopBuild& b) {
  // A frame is an origin, the direction a frontage runs in and the direction it faces. Here from
  // and to are z values, and a house 8 deep fills x from -36 back to -44, with its front 2 m
  // beyond the garden wall.
  const Frame behind{{-36, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  // Here from and to are x values, and the front faces -z, back towards the garden.
  const Frame beyondNorth{{0, 0, 24}, {1, 0, 0}, {0, 0, -1}};
  for (const Frontage& f : {Frontage{.from = -20,
                                     .to = -6,
                                     .top = 12,
                                     .depth = 8,
                                     .wall = Color::Hex(0xD9C7B0),
                                     .trim = p::kCream,
                                     .shopFront = false},
                            Frontage{.from = -6,
                                     .to = 8,
                                     .top = 10,
                                     .depth = 8,
                                     .wall = Color::Hex(0xC9B6A6),
                                     .trim = p::kCream,
                                     .shopFront = false},
                            Frontage{.from = 8,
                                     .to = 26,
                                     .top = 13,
                                     .depth = 8,
                                     .wall = Color::Hex(0xBCC6C9),
                                     .trim = p::kCream,
                                     .shopFront = false}})
    BuildFrontage(b, f, behind, kChunk);
  BuildFrontage(b,
                {.from = -36,
                 .to = -10,
                 .top = 11,
                 .depth = 8,
                 .wall = Color::Hex(0xE2D2B8),
                 .trim = Color::Hex(0x8C6A4F),
                 .shopFront = false},
                beyondNorth, kChunk);
}

}  // namespace

void BuildGarden(ShopBuild& b) {
  Lawn(b);
  Planting(b);
  Houses(b);
}

}  // namespace content::shop
