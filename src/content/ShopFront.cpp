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

constexpr const char* kChunk = "ShopFront";
constexpr float kRiser = 0.45f, kGlassTop = 2.75f, kFasciaTop = 3.9f, kStoreyTop = 8.4f;
constexpr float kDoorHalf = 0.95f, kPier = 0.22f;
constexpr float kFrontMinZ = kMainHall.minZ - 0.3f, kFrontMaxZ = 9.3f;
// The panes, between piers and the door, along z.
constexpr std::array<std::pair<float, float>, 3> kPanes = {{{-4.85f, -kDoorHalf}, {kDoorHalf, 4.85f}, {5.25f, 8.75f}}};
constexpr std::array<float, 3> kPiers = {-5.0f, 5.05f, 9.0f};

void Glazing(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  MeshBuilder& inside = b.world.Into(kChunk, *b.materials.floorAndWalls);
  MeshBuilder& glass = b.world.Into(kChunk, *b.materials.glass);
  for (auto [from, to] : kPanes) {
    float mid = (from + to) / 2, width = to - from, height = kGlassTop - kRiser;
    glass.Plane({height, width}, Color::White(), {{0, kRiser + height / 2, mid}, {0, 0, 90}});
    Block(paint, {0.05f, kRiser / 2, mid}, {0.12f, kRiser, width}, p::kTeal, 0.01f);
    Block(paint, {0.12f, kRiser + 0.02f, mid}, {0.06f, 0.04f, width}, p::kCream);
    Block(inside, {-0.06f, kRiser / 2, mid}, {0.08f, kRiser, width}, Color::White());
    Solid("shop front", {0, kGlassTop / 2, mid}, {0.1f, kGlassTop, width}, kWallLayer, b.statics);
    for (float z : {from, to}) Block(paint, {0.02f, kGlassTop / 2, z}, {0.08f, kGlassTop, 0.06f}, p::kCharcoal);
    if (width > 2.5f) Block(paint, {0.02f, (kRiser + kGlassTop) / 2, mid}, {0.06f, height, 0.05f}, p::kCharcoal);
  }
  Block(paint, {0.02f, kGlassTop + 0.03f, 2.0f}, {0.09f, 0.06f, 13.8f}, p::kCharcoal);
  Block(inside, {-0.05f, (kGlassTop + 3.2f) / 2, 2.0f}, {0.1f, 3.2f - kGlassTop, 14.0f}, Color::White());
  for (float z : kPiers) {
    Block(paint, {0.06f, kFasciaTop / 2, z}, {0.32f, kFasciaTop, kPier * 2}, p::kTeal, 0.02f);
    Block(paint, {0.08f, 0.1f, z}, {0.38f, 0.2f, kPier * 2 + 0.06f}, p::kTealDark, 0.01f);
    Solid("pier", {0.06f, kFasciaTop / 2, z}, {0.32f, kFasciaTop, kPier * 2}, kWallLayer, b.statics);
  }
}

// Two glass leaves slid open outside the panes beside the doorway, under the door's motor box.
void Door(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  MeshBuilder& glass = b.world.Into(kChunk, *b.materials.glass);
  for (float side : {-1.0f, 1.0f}) {
    float mid = side * (kDoorHalf + 0.5f);
    glass.Plane({2.55f, 0.9f}, Color::White(), {{0.13f, 1.33f, mid}, {0, 0, 90}});
    for (float z : {mid - 0.47f, mid + 0.47f}) Block(paint, {0.13f, 1.33f, z}, {0.05f, 2.62f, 0.05f}, p::kCharcoal);
    for (float y : {0.05f, 2.62f}) Block(paint, {0.13f, y, mid}, {0.05f, 0.06f, 0.98f}, p::kCharcoal);
    Solid("door leaf", {0.13f, 1.33f, mid}, {0.05f, 2.62f, 0.98f}, kWallLayer, b.statics);
  }
  Block(paint, {0.17f, 2.74f, 0}, {0.14f, 0.16f, 4.1f}, p::kCharcoal, 0.01f);
  Solid("door head", {0, (kGlassTop + 3.2f) / 2, 0}, {0.2f, 3.2f - kGlassTop, 2 * kDoorHalf}, kWallLayer, b.statics);
  for (float z : {-kDoorHalf, kDoorHalf})
    Block(paint, {0.0f, kGlassTop / 2, z}, {0.12f, kGlassTop, 0.08f}, p::kCharcoal);
  Block(paint, {0.0f, 0.005f, 0}, {0.3f, 0.01f, 2 * kDoorHalf}, p::kCharcoal);
}

// The fascia with its mouldings, the cornice over it and the storey above, with lit windows.
void Fascia(ShopBuild& b) {
  MeshBuilder& paint = b.world.Into(kChunk, *b.materials.painted);
  float length = kFrontMaxZ - kFrontMinZ, mid = (kFrontMinZ + kFrontMaxZ) / 2;
  Block(paint, {0.09f, (kGlassTop + kFasciaTop) / 2, mid}, {0.18f, kFasciaTop - kGlassTop, length}, p::kTeal);
  for (float y : {kGlassTop + 0.1f, kFasciaTop - 0.06f})
    Block(paint, {0.2f, y, mid}, {0.05f, 0.05f, length}, p::kCream);
  Block(paint, {0.16f, kFasciaTop + 0.08f, mid}, {0.5f, 0.16f, length + 0.2f}, p::kCream, 0.02f);
  Frontage upper{.from = kFrontMinZ,
                 .to = kFrontMaxZ,
                 .base = kFasciaTop + 0.16f,
                 .top = kStoreyTop,
                 .depth = 10.0f,
                 .wall = p::kWall,
                 .trim = p::kTeal,
                 .shopFront = false,
                 .flowerBoxes = true};
  BuildFrontage(b, upper, kShopSide, kChunk);
}

// Teal and cream stripes sloping out over the panes, with a scalloped coral valance.
void Awning(ShopBuild& b) {
  MeshBuilder m;
  constexpr float kOut = 1.35f, kTopY = 2.98f, kDrop = 0.42f, kStripe = 0.48f;
  float from = kFrontMinZ + 0.35f, to = 4.85f;
  int stripes = static_cast<int>((to - from) / kStripe);
  float slope = glm::degrees(std::atan2(kDrop, kOut)), run = std::hypot(kOut, kDrop);
  for (int i = 0; i < stripes; ++i) {
    float z = from + kStripe * (static_cast<float>(i) + 0.5f);
    m.Box({run, 0.025f, kStripe + 0.002f}, 0, i % 2 ? p::kCream : p::kTeal,
          {{0.2f + kOut / 2, kTopY - kDrop / 2, z}, {0, 0, -slope}});
  }
  float length = kStripe * static_cast<float>(stripes), mid = from + length / 2;
  std::vector<Vec2> valance = {{-length / 2, 0}, {length / 2, 0}, {length / 2, -0.12f}};
  for (float z = length / 2; z > -length / 2 + 0.01f; z -= kStripe / 2) {
    valance.push_back({z - kStripe / 4, -0.2f});
    valance.push_back({z - kStripe / 2, -0.12f});
  }
  m.Extrude(valance, 0.02f, 0, p::kCoral, {{0.2f + kOut, kTopY - kDrop, mid}, {0, 90, 0}});
  for (float z : {from, from + length})
    m.Tube(std::vector<Vec3>{{0.18f, kTopY - 0.6f, z}, {0.2f + kOut, kTopY - kDrop - 0.01f, z}}, 0.02f, 5,
           p::kCharcoal);
  Place(SharedMesh("shop/awning", [&] { return m; }), *b.materials.painted, {}, 0, b.props, "awning")
      .SetContactShadow(false);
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
