// The street in front of the shop: pavements, kerbs and road, the railing and the two
// barriers that keep the player on the shop's pavement, lamps, trees, benches, parked
// cars, and the buildings that line the street and close it at both ends.

#include <array>

#include "content/ShopModels.h"
#include "content/ShopPalette.h"
#include "content/ShopStation.h"
#include "content/ShopStreetParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

constexpr const char* kGround = kStreetChunk;
// The pavement ends at 3.85, the kerb fills the next 0.2, and the road surface lies 0.12 lower.
constexpr float kKerbLine = 3.85f, kKerb = 0.2f, kRoadDrop = 0.12f;
constexpr float kFarKerbLine = 10.45f;
constexpr float kRailingLine = 3.7f, kRailingHeight = 1.0f, kFenceHeight = 2.4f;
// These bounds place the railing and both end fences, and also decide which lamps and trees get
// colliders. Widening the stretch therefore makes more of them solid without further edits.
constexpr float kWalkFrom = -19.0f, kWalkTo = 16.0f;  // the stretch of pavement the player may walk
constexpr float kGlowSize = 1.6f;

// The collider is 0.4 thick and centred 0.2 down, so its top is level with the paving. Its tag
// keeps shelves from being placed out here. Pavement the player can't reach is drawn without a
// collider.
void Pavement(ShopBuild& b, MeshBuilder& paving, Area a, bool walkable) {
  paving.Plane({a.SizeX(), a.SizeZ()}, Color::White(), {a.Centre()});
  if (walkable)
    Solid("pavement", a.Centre() - Vec3(0, 0.2f, 0), {a.SizeX(), 0.4f, a.SizeZ()}, kGroundLayer, b.statics,
          kUnplaceableTag);
}

void Roadway(ShopBuild& b) {
  MeshBuilder& paving = b.world.Into(kGround, *b.materials.paving);
  // The near pavement is laid in four pieces round the stairwell, since a single one would cover
  // the stairs and its collider would block the way down. Two pieces take the full width before
  // and after the well; the other two fill the strips beside it, 1 m wide on the shop's side and
  // 1.05 m on the kerb's. Their edges come from the well itself, so they follow if it moves.
  const Area well = StationWell();
  Pavement(b, paving, {0, kKerbLine, -kStreetEnd, well.minZ}, true);
  Pavement(b, paving, {0, kKerbLine, well.maxZ, kStreetEnd}, true);
  Pavement(b, paving, {0, well.minX, well.minZ, well.maxZ}, true);
  Pavement(b, paving, {well.maxX, kKerbLine, well.minZ, well.maxZ}, true);
  Pavement(b, paving, {kFarKerbLine + kKerb, kStreetWidth, -kStreetEnd, kStreetEnd}, false);
  // Each kerb reaches from the pavement's level down to the road's, which closes the step between
  // them.
  for (float x : {kKerbLine + kKerb / 2, kFarKerbLine + kKerb / 2})
    Block(paving, {x, -kRoadDrop / 2, 0}, {kKerb, kRoadDrop, 2 * kStreetEnd}, Color::White());
  // What is left between the kerbs: 10.45 - 3.85 - 0.2 = 6.4 m, centred on x = 7.25.
  float road = kFarKerbLine - kKerbLine - kKerb;
  b.world.Into(kGround, *b.materials.asphalt)
      .Plane({road, 2 * kStreetEnd}, Color::White(), {{kKerbLine + kKerb + road / 2, -kRoadDrop, 0}});
  MeshBuilder& paint = b.world.Into(kGround, *b.materials.painted);
  float centre = kKerbLine + kKerb + road / 2;
  // Dashes of 2 m every 4 m. Paint is centred 4 mm above the asphalt and is 4 mm thick, so it
  // clears the surface by 2 mm and does not flicker against it.
  for (float z = -kStreetEnd + 1; z < kStreetEnd - 1; z += 4)
    Block(paint, {centre, -kRoadDrop + 0.004f, z}, {0.12f, 0.004f, 2.0f}, p::kRoadPaint);
  // The bars of a crossing at z = 21, beyond the stretch that can be walked: six of them, from x =
  // 4.45 to 9.45.
  for (float x = kKerbLine + 0.6f; x < kFarKerbLine - 0.3f; x += 1.0f)
    Block(paint, {x, -kRoadDrop + 0.004f, 21.0f}, {0.5f, 0.004f, 3.0f}, p::kRoadPaint);
}

// A charcoal railing along the kerb and fences across the pavement at both ends, taller to the player than they look.
void Railings(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kGround, *b.materials.painted);
  // 35 m in steps of 1.75 gives 21 posts, one at each end. The extra 0.01 keeps a rounding error
  // from losing the last one.
  for (float z = kWalkFrom; z <= kWalkTo + 0.01f; z += 1.75f)
    Block(paint, {kRailingLine, kRailingHeight / 2, z}, {0.05f, kRailingHeight, 0.05f}, p::kCharcoal, 0.01f);
  for (float y : {0.45f, kRailingHeight})
    Block(paint, {kRailingLine, y, (kWalkFrom + kWalkTo) / 2}, {0.04f, 0.04f, kWalkTo - kWalkFrom}, p::kCharcoal);
  // Runs the same length as the visible rail, so it meets the fences at both ends and leaves no
  // way round.
  Barrier("railing", {kRailingLine, kFenceHeight / 2, (kWalkFrom + kWalkTo) / 2},
          {0.12f, kFenceHeight, kWalkTo - kWalkFrom}, b.statics);
  // Street works to the south: red and white boards on charcoal feet.
  for (float x = 0.45f; x < kRailingLine; x += 1.1f) {
    // Four boards of 0.25 make a barrier 1 m wide centred on x, red first and then cream. The
    // barriers stand 1.1 apart, which leaves gaps of 0.1 between them.
    for (int i = 0; i < 4; ++i)
      Block(paint, {x - 0.375f + 0.25f * static_cast<float>(i), 0.85f, kWalkFrom}, {0.25f, 0.22f, 0.03f},
            i % 2 ? p::kCream : Color::Hex(0xD9473B));
    for (float dx : {-0.48f, 0.48f}) Block(paint, {x + dx, 0.5f, kWalkFrom}, {0.04f, 1.0f, 0.3f}, p::kCharcoal);
  }
  // Planters of a café terrace to the north.
  for (float x = 0.6f; x < kRailingLine; x += 1.2f) {
    Block(paint, {x, 0.35f, kWalkTo}, {1.0f, 0.7f, 0.45f}, p::kOak, 0.02f);
    // The sphere is flattened to about 0.29 up and down, so round its centre at 0.85 it dips to
    // about 0.56, below the planter's top at 0.7, and the leaves seem to grow out of it.
    paint.Sphere(0.42f, 7, p::kLeaves, {{x, 0.85f, kWalkTo}, {0, 0, 0}, {1.1f, 0.7f, 0.6f}});
  }
  // One collider at each end spans from the shop front to the railing, so the gaps between the
  // boards or planters cannot be slipped through.
  for (float z : {kWalkFrom, kWalkTo})
    Solid("fence", {kRailingLine / 2, kFenceHeight / 2, z}, {kRailingLine, kFenceHeight, 0.4f}, kWallLayer, b.statics);
}

// Lamps down both sides, their glass lit at night, with a glow round each head that the day cycle shows after dusk.
void StreetLamps(ShopBuild& b, Node& streetLights) {
  // Post and glass are separate meshes because they take different materials; the glass has one of
  // its own that can be lit apart from the paint.
  Mesh& post = SharedMesh("shop/street lamp", models::StreetLampPost);
  Mesh& glass = SharedMesh("shop/street lamp glass", models::StreetLampGlass);
  auto lamp = [&](Vec3 at, float yaw, bool solid) {
    Place(post, *b.materials.painted, at, yaw, b.props, "street lamp");
    Place(glass, *b.materials.streetLamps, at, yaw, b.props, "street lamp glass").SetContactShadow(false);
    // The lantern hangs off the post's axis, so its offset is turned by the lamp's yaw before it
    // is added to the foot. Without the turn, lamps facing across the street would have their glow
    // beside the head.
    Vec3 head = at + EulerToQuat({0, yaw, 0}) * models::kLanternOffset - Vec3(0, 0.12f, 0);
    // Recorded for the code that runs after the street; BuildShop passes the same build on to
    // BuildLighting.
    b.streetLamps.push_back(head);
    // The glows hang under a node of their own rather than with the props, so they can be shown
    // and hidden together while the lamps stay.
    Node& glow = Node::Create("glow", &streetLights.GetTransform());
    glow.GetTransform().SetPosition(head);
    glow.AddComponent<SpriteRenderer>([&](SpriteRenderer& s) {
      s.SetTexture(&GlowTexture());
      s.SetSize({kGlowSize, kGlowSize});
      // Additive blending brightens what lies behind the sprite instead of covering it.
      s.SetBlend(BlendMode::Additive);
      s.SetColor(p::kStreetLampGlow.WithAlpha(0.8f));
    });
    if (solid) Barrier("lamp post", at + Vec3(0, 1.5f, 0), {0.3f, 3.0f, 0.3f}, b.statics);
  };
  // Eight lamps at 10 m steps face the road. Those at -15, -5, 5 and 15 lie within the walkable
  // stretch and get a collider; the far row is shifted by 5 m, so the two sides alternate.
  for (float z : {-35.0f, -25.0f, -15.0f, -5.0f, 5.0f, 15.0f, 25.0f, 35.0f})
    lamp({3.35f, 0, z}, 90, z > kWalkFrom && z < kWalkTo);
  for (float z : {-30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f}) lamp({11.1f, 0, z}, -90, false);
}

void Greenery(ShopBuild& b) {
  Mesh& tree = SharedMesh("shop/street tree", models::StreetTree);
  // Held once and appended for each tree: the pit becomes part of the street's mesh, while the
  // tree stays an object among the props.
  const MeshData pit = models::TreePit().Data();
  auto plant = [&](Vec3 at, float yaw, bool solid) {
    Place(tree, *b.materials.painted, at, yaw, b.props, "street tree");
    b.world.Into(kGround, *b.materials.painted).Append(pit, {at});
    if (solid) Solid("tree", at + Vec3(0, 1.2f, 0), {0.4f, 2.4f, 0.4f}, kWallLayer, b.statics);
  };
  // The yaw comes from the position, so the copies of one mesh don't look alike, yet each build
  // gives the same street: the tree at -10 turns by -170 degrees and the one at 11.5 by 195.5. Of
  // these four, those two are solid.
  for (float z : {-30.0f, -10.0f, 11.5f, 30.0f}) plant({3.05f, 0, z}, z * 17, z > kWalkFrom && z < kWalkTo);
  for (float z : {-26.0f, -13.0f, 3.0f, 17.0f, 31.0f}) plant({12.0f, 0, z}, z * 23, false);
  Mesh& bench = SharedMesh("shop/bench", models::Bench);
  Place(bench, *b.materials.painted, {3.2f, 0, -3.0f}, -90, b.props, "bench");
  // The bench across the road below gets no collider, as the railing keeps the player from it.
  Solid("bench", {3.2f, 0.45f, -3.0f}, {0.6f, 0.9f, 1.8f}, kWallLayer, b.statics);
  Place(bench, *b.materials.painted, {11.4f, 0, -16.0f}, 90, b.props, "bench");
  Mesh& car = SharedMesh("shop/car", models::Car);
  // The cars stand at the road's level, not the pavement's. Three are on the far side of the
  // centre line at x = 7.25 and one is on the near side.
  const std::array<std::pair<Vec3, Color>, 4> kCars = {{{{9.5f, -kRoadDrop, -24}, Color::Hex(0x3D5A98)},
                                                        {{9.5f, -kRoadDrop, -7}, Color::Hex(0xF2EBDD)},
                                                        {{9.5f, -kRoadDrop, 9}, Color::Hex(0x8FB09A)},
                                                        {{4.9f, -kRoadDrop, 30}, Color::Hex(0xE9C46A)}}};
  // The car at z = 30 is the one turned round, to face the other way on its own side. All four
  // share one mesh and differ by the colour set on each renderer.
  for (auto [at, color] : kCars)
    Place(car, *b.materials.painted, at, at.z > 25 ? 180.0f : 0.0f, b.props, "parked car").SetColor(color);
}

// The buildings along both sides of the street and across its ends.
void Buildings(ShopBuild& b) {
  // Builds one row of frontages; `from` and `to` are measured along the given frame.
  auto side = [&](const Frame& frame, std::initializer_list<Frontage> rows) {
    for (const Frontage& f : rows) BuildFrontage(b, f, frame, kTownChunk);
  };
  // The row leaves a gap from -5.3 to 9.3 for the shop itself. Elsewhere each frontage ends on the
  // very value where its neighbour begins, so moving a boundary means changing both. Fields left
  // out take the defaults of Frontage, and those given must keep its order of declaration.
  side(kShopSide, {{.from = -21,
                    .to = -5.3f,
                    .top = 11,
                    .depth = 4.5f,
                    .wall = Color::Hex(0xAFC3A6),
                    .trim = p::kCream,
                    .accent = Color::Hex(0xE0B04A),
                    .awning = true},
                   {.from = -31,
                    .to = -21,
                    .top = 12.5f,
                    .wall = Color::Hex(0xAFC0CB),
                    .trim = p::kCream,
                    .accent = Color::Hex(0x2E4A6B)},
                   {.from = -kStreetEnd,
                    .to = -31,
                    .top = 9.5f,
                    .wall = Color::Hex(0xE7D2B0),
                    .trim = Color::Hex(0x8C5E3C),
                    .accent = p::kTeal,
                    .awning = true},
                   {.from = 9.3f,
                    .to = 21,
                    .top = 9.8f,
                    .wall = Color::Hex(0xD49A84),
                    .trim = p::kCream,
                    .accent = p::kCharcoal,
                    .backWindows = true},
                   {.from = 21,
                    .to = 31,
                    .top = 10.5f,
                    .wall = Color::Hex(0xE9D89E),
                    .trim = Color::Hex(0x6F7F5E),
                    .accent = Color::Hex(0x9C4F62),
                    .awning = true},
                   {.from = 31,
                    .to = kStreetEnd,
                    .top = 12,
                    .wall = Color::Hex(0xB5BBA8),
                    .trim = p::kCream,
                    .accent = Color::Hex(0x3E6A8A)}});
  // Seven frontages without a gap, from one end of the street to the other.
  side(kAcross, {{.from = -kStreetEnd,
                  .to = -30,
                  .top = 11,
                  .wall = Color::Hex(0xD8B9A0),
                  .trim = p::kCream,
                  .accent = Color::Hex(0x5B7F62),
                  .awning = true},
                 {.from = -30,
                  .to = -19,
                  .top = 9,
                  .wall = Color::Hex(0xB9C9D0),
                  .trim = p::kCream,
                  .accent = Color::Hex(0xC0563F)},
                 {.from = -19,
                  .to = -8,
                  .top = 12,
                  .wall = Color::Hex(0xE4D6BF),
                  .trim = Color::Hex(0x4E5B6A),
                  .accent = Color::Hex(0x4E5B6A),
                  .awning = true,
                  .flowerBoxes = true},
                 {.from = -8,
                  .to = 4,
                  .top = 10,
                  .wall = Color::Hex(0xC7A58E),
                  .trim = p::kCream,
                  .accent = Color::Hex(0x2F6B8F),
                  .awning = true},
                 {.from = 4,
                  .to = 15,
                  .top = 11.5f,
                  .wall = Color::Hex(0xA9BCA6),
                  .trim = p::kCream,
                  .accent = Color::Hex(0xB5485D)},
                 {.from = 15,
                  .to = 27,
                  .top = 9.5f,
                  .wall = Color::Hex(0xE8C9B5),
                  .trim = Color::Hex(0x7A4B3A),
                  .accent = Color::Hex(0x7A4B3A),
                  .awning = true},
                 {.from = 27,
                  .to = kStreetEnd,
                  .top = 12,
                  .wall = Color::Hex(0xBFC4CC),
                  .trim = p::kCream,
                  .accent = Color::Hex(0x556B2F)}});
  // Each end of the street is closed by a single wide frontage, so no open edge shows down the
  // road.
  side(kSouthEnd, {{.from = -6,
                    .to = 22,
                    .top = 13,
                    .wall = Color::Hex(0xCDB79E),
                    .trim = p::kCream,
                    .accent = Color::Hex(0x6B3E5E),
                    .awning = true}});
  side(kNorthEnd, {{.from = -6,
                    .to = 22,
                    .top = 12,
                    .wall = Color::Hex(0xC8D1C4),
                    .trim = p::kCream,
                    .accent = Color::Hex(0xB0603A),
                    .awning = true}});
}

}  // namespace

// Has to run before BuildShop builds the shared meshes and sets up the lighting. Roadway and
// BuildStation belong together: the first leaves the hole in the pavement and the second gives it
// stairs, floor and railings, so dropping the second would leave an open pit on the player's path.
void BuildStreet(ShopBuild& b, Node& streetLights) {
  Roadway(b);
  Railings(b);
  StreetLamps(b, streetLights);
  Greenery(b);
  Buildings(b);
  BuildStation(b);
}

}  // namespace content::shop
