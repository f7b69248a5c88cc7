// The shop front on x = 0: teal piers and risers, tall panes, the sliding door, the
// fascia that carries the name sign, the striped awning, and the storey above.

#include <vector>

#include "content/ShopBuild.h"
#include "content/ShopModels.h"
#include "content/ShopPalette.h"
#include "content/ShopStreetParts.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

// The hall's own chunk, for the glass and the wall finish round the panes.
const std::string_view kHall = Rooms()[0].name;
constexpr float kRiser = 0.45f, kGlassTop = 2.75f, kFasciaTop = 3.9f, kStoreyTop = 8.4f;
constexpr float kDoorHalf = 0.95f, kPier = 0.22f;
constexpr float kShrubFromDoor = 1.5f;  // either side of the doorway, in front of the panes
constexpr float kFrontMinZ = kMainHall.minZ - 0.3f, kFrontMaxZ = 9.3f;
// The panes, between piers and the door, along z.
constexpr std::array<std::pair<float, float>, 3> kPanes = {{{-4.85f, -kDoorHalf}, {kDoorHalf, 4.85f}, {5.25f, 8.75f}}};
constexpr std::array<float, 3> kPiers = {-5.0f, 5.05f, 9.0f};

void Glazing(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kStreetChunk, *b.materials.painted);
  MeshBuilder& inside = b.world.Into(kHall, *b.materials.floorAndWalls);
  MeshBuilder& glass = b.world.Into(kHall, *b.materials.glass);
  for (auto [from, to] : kPanes) {
    float mid = (from + to) / 2, width = to - from, height = kGlassTop - kRiser;
    glass.Plane({height, width}, Color::White(), {{0, kRiser + height / 2, mid}, {0, 0, 90}});
    Block(paint, {0.05f, kRiser / 2, mid}, {0.12f, kRiser, width}, p::kTeal, 0.01f);
    Block(paint, {0.12f, kRiser + 0.02f, mid}, {0.06f, 0.04f, width}, p::kCream);
    Block(inside, {-0.06f, kRiser / 2, mid}, {0.08f, kRiser, width}, Color::White());
    Block(paint, {-0.11f, 0.06f, mid}, {0.025f, 0.12f, width}, p::kTeal);
    Block(paint, {-0.1f, kRiser + 0.02f, mid}, {0.14f, 0.04f, width + 0.04f}, p::kOak, 0.005f);
    Barrier("shop front", {0, kGlassTop / 2, mid}, {0.1f, kGlassTop, width}, b.statics);
    for (float z : {from, to}) Block(paint, {0.02f, kGlassTop / 2, z}, {0.08f, kGlassTop, 0.06f}, p::kCharcoal);
    if (width > 2.5f) Block(paint, {0.02f, (kRiser + kGlassTop) / 2, mid}, {0.06f, height, 0.05f}, p::kCharcoal);
  }
  Block(paint, {0.02f, kGlassTop + 0.03f, 2.0f}, {0.09f, 0.06f, 13.8f}, p::kCharcoal);
  Block(inside, {-0.05f, (kGlassTop + 3.2f) / 2, 2.0f}, {0.1f, 3.2f - kGlassTop, 14.0f}, Color::White());
  Block(paint, {-0.127f, 3.2f - 0.045f, 2.0f}, {0.054f, 0.09f, 13.8f}, p::kCream);
  for (float z : kPiers) {
    Block(paint, {0.06f, kFasciaTop / 2, z}, {0.32f, kFasciaTop, kPier * 2}, p::kTeal, 0.02f);
    Block(paint, {0.08f, 0.1f, z}, {0.38f, 0.2f, kPier * 2 + 0.06f}, p::kTealDark, 0.01f);
    Solid("pier", {0.06f, kFasciaTop / 2, z}, {0.32f, kFasciaTop, kPier * 2}, kWallLayer, b.statics);
  }
}

// The sliding door (its leaves stand open outside the panes beside the doorway) and what stops the player at it.
void Door(ShopBuild& b) {
  const Placement inTheFront{{0, 0, 0}, {0, 90, 0}};
  b.world.Into(kStreetChunk, *b.materials.painted).Append(models::FrontDoor().Data(), inTheFront);
  b.world.Into(kHall, *b.materials.glass).Append(models::FrontDoorGlass().Data(), inTheFront);
  for (float side : {-1.0f, 1.0f})
    Barrier("door leaf", {0.13f, 1.33f, side * (kDoorHalf + 0.5f)}, {0.05f, 2.62f, 0.98f}, b.statics);
  Solid("door head", {0, (kGlassTop + 3.2f) / 2, 0}, {0.2f, 3.2f - kGlassTop, 2 * kDoorHalf}, kWallLayer, b.statics);
  b.world.Into(kStreetChunk, *b.materials.painted).Append(models::Doormat().Data(), {{-0.65f, 0, 0}, {0, 90, 0}});
  Mesh& shrub = SharedMesh("shop/potted shrub", models::PottedShrub);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 at{0.5f, 0, side * kShrubFromDoor};
    Place(shrub, *b.materials.painted, at, side * 40, b.props, "potted shrub");
    Solid("potted shrub", at + Vec3(0, 0.5f, 0), {0.56f, 1.0f, 0.56f}, kWallLayer, b.statics);
  }
}

// The fascia with its mouldings, the cornice over it and the storey above, with lit windows.
void Fascia(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kStreetChunk, *b.materials.painted);
  float length = kFrontMaxZ - kFrontMinZ, mid = (kFrontMinZ + kFrontMaxZ) / 2;
  Block(paint, {0.09f, (kGlassTop + kFasciaTop) / 2, mid}, {0.18f, kFasciaTop - kGlassTop, length}, p::kTeal);
  for (float y : {kGlassTop + 0.1f, kFasciaTop - 0.06f})
    Block(paint, {0.2f, y, mid}, {0.05f, 0.05f, length}, p::kCream);
  Block(paint, {0.16f, kFasciaTop + 0.08f, mid}, {0.5f, 0.16f, length + 0.2f}, p::kCream, 0.02f);
  // The storey's floor, between the shop's ceiling and the cornice, seen from the garden behind.
  Block(paint, {-5.1f, (3.25f + kFasciaTop + 0.16f) / 2, mid}, {9.8f, kFasciaTop + 0.16f - 3.25f, length},
        p::kRearRender);
  Frontage upper{.from = kFrontMinZ,
                 .to = kFrontMaxZ,
                 .base = kFasciaTop + 0.16f,
                 .top = kStoreyTop,
                 .depth = 10.0f,
                 .wall = p::kWall,
                 .trim = p::kTeal,
                 .shopFront = false,
                 .flowerBoxes = true};
  BuildFrontage(b, upper, kShopSide, kTownChunk);
}

// The awning over the hall's panes, from the pier at its south end to the window corner's pier.
void Awning(ShopBuild& b) {
  float middle = kPanes[1].second - models::kShopAwningLength / 2;
  b.world.Into(kStreetChunk, *b.materials.painted)
      .Append(models::Awning(models::kShopAwningLength).Data(), {{0, 0, middle}, {0, 90, 0}});
}

// The paper in the window corner's pane, part of its hoarding.
void PaperedPane(ShopBuild& b) {
  auto [from, to] = kPanes[2];
  Mesh& paper = SharedMesh("shop/papered window", [&] { return models::PaperedWindow(to - from, kGlassTop - kRiser); });
  Place(paper, *b.materials.painted, {-0.04f, kRiser, (from + to) / 2}, 90, &b.hoardings[0]->GetTransform(),
        "papered window")
      .SetContactShadow(false);
}

}  // namespace

void BuildShopFront(ShopBuild& b) {
  Glazing(b);
  Door(b);
  Fascia(b);
  Awning(b);
  PaperedPane(b);
}

}  // namespace content::shop
