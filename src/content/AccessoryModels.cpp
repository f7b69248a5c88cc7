/*
 * Builds the small goods as meshes out of boxes, extruded outlines, lathed profiles and tubes.
 * Each function takes the product's colour and returns a fresh MeshBuilder, with trim either
 * shaded from that colour or taken from the palette. Models stand at about y = 0 with their front
 * towards -z, so a more negative z is nearer the viewer. Parts overlap or stand slightly proud of
 * each other, which hides gaps and keeps faces from flickering in one plane.
 */
#include <array>
#include <vector>

#include "content/ModelPalette.h"
#include "content/ProductParts.h"

// Shoes, bags, headwear and the small accessories.
namespace content::models::parts {
using namespace engine;
using Outline = std::vector<Vec2>;
namespace {
// Shoes are modelled toe first along +x of their side outline and turned to face -z.
const Placement kSideOn{{0, 0, 0}, {0, 90, 0}};
// Flat parts modelled in the xy plane are laid down onto the xz plane.
constexpr Vec3 kLieFlat{90, 0, 0};
}  // namespace

// ---- Shoes (side outline toe along +x, turned to face -z) --------------------

MeshBuilder Trainer(const Color& c) {
  const Outline upper = {{-0.135f, 0.02f}, {-0.132f, 0.105f}, {-0.075f, 0.092f}, {-0.02f, 0.115f},
                         {0.085f, 0.066f}, {0.13f, 0.042f},   {0.148f, 0.02f}};
  const Outline stripe = {{-0.1f, 0.03f}, {-0.06f, 0.03f}, {0.04f, 0.085f}, {0.0f, 0.09f}};
  // Picks trim that contrasts with the upper. White sums to 3.0 and gets a teal accent on a gum
  // sole; a mid grey sums to 1.5 and gets cream for both.
  bool light = c.r + c.g + c.b > 2.4f;
  Color accent = light ? palette::kTeal : palette::kCream;
  MeshBuilder b;
  b.Box({0.104f, 0.026f, 0.3f}, 0.008f, light ? palette::kGum : palette::kCream, {{0, 0.013f, 0}});
  b.Extrude(upper, 0.094f, 0.012f, c, kSideOn);
  // Extruded 4 mm wider than the upper, so the stripe shows 2 mm proud on either side from a
  // single shape.
  b.Extrude(stripe, 0.098f, 0, accent, kSideOn);
  // The toe faces -z, so z = 0.085 is x = -0.085 of the side outline. The upper is about 0.094
  // high there, and this dark box covers it as the shoe's opening.
  b.Box({0.05f, 0.012f, 0.07f}, 0, palette::kCharcoal, {{0, 0.097f, 0.085f}, {-12, 0, 0}});
  b.Box({0.03f, 0.05f, 0.012f}, 0, accent, {{0, 0.09f, 0.135f}});
  return b;
}

// The outline's underside climbs from 0 at the toe to 0.085 at the back. The spike fills that
// height down to the floor, and its top at 0.09 lies inside the body so that no gap shows.
MeshBuilder Heel(const Color& c) {
  const Outline body = {{-0.125f, 0.085f}, {-0.122f, 0.15f}, {-0.07f, 0.13f}, {0.03f, 0.058f}, {0.1f, 0.048f},
                        {0.138f, 0.014f},  {0.12f, 0.0f},    {0.0f, 0.022f},  {-0.08f, 0.075f}};
  const std::array<Vec3, 2> spike = {{{0, 0.09f, 0.112f}, {0, 0.0f, 0.118f}}};
  MeshBuilder b;
  b.Extrude(body, 0.074f, 0.01f, c, kSideOn);
  b.Box({0.05f, 0.01f, 0.12f}, 0, palette::Shade(c, 0.45f), {{0, 0.106f, 0.035f}, {-25, 0, 0}});
  b.Tube(spike, 0.009f, 5, palette::Shade(c, 0.6f));
  return b;
}

MeshBuilder Boot(const Color& c) {
  const Outline body = {{-0.12f, 0.02f}, {-0.1f, 0.24f}, {0.005f, 0.245f}, {0.01f, 0.11f},
                        {0.09f, 0.065f}, {0.14f, 0.04f}, {0.145f, 0.02f}};
  MeshBuilder b;
  b.Box({0.1f, 0.022f, 0.29f}, 0, palette::Shade(c, 0.55f), {{0, 0.011f, 0.0f}});
  // The heel block spans y 0.01 to 0.04, overlapping both the sole below it and the body above.
  b.Box({0.09f, 0.03f, 0.07f}, 0, palette::Shade(c, 0.55f), {{0, 0.025f, 0.09f}});
  b.Extrude(body, 0.1f, 0.012f, c, kSideOn);
  // The pull tab spans y 0.235 to 0.275: 1 cm sunk into the shaft, whose back edge ends at 0.24,
  // and the rest above it.
  b.Box({0.03f, 0.04f, 0.012f}, 0, palette::Shade(c, 0.7f), {{0, 0.255f, 0.1f}});
  return b;
}

// ---- Bags (all reach up to the hook height of a bag wall) --------------------

MeshBuilder Handbag(const Color& c) {
  const Outline body = {{-0.14f, 0}, {0.14f, 0}, {0.11f, 0.2f}, {-0.11f, 0.2f}};
  const Outline flap = {{-0.11f, 0.2f}, {0.11f, 0.2f}, {0.115f, 0.12f}, {0.0f, 0.09f}, {-0.115f, 0.12f}};
  // Both ends sit at y = 0.19, just under the body's top at 0.2, so the tube's open ends are
  // hidden in the bag.
  const std::array<Vec3, 5> handle = {
      {{-0.07f, 0.19f, 0}, {-0.06f, 0.28f, 0}, {0, 0.31f, 0}, {0.06f, 0.28f, 0}, {0.07f, 0.19f, 0}}};
  MeshBuilder b;
  b.Extrude(body, 0.11f, 0.015f, c);
  // The body's front face is at z = -0.055. The flap, 6 mm thick and centred at -0.058, lies
  // exactly on it, and the clasp then reaches 6 mm beyond the flap.
  b.Extrude(flap, 0.006f, 0, palette::Shade(c, 0.8f), {{0, 0, -0.058f}});
  b.Box({0.024f, 0.02f, 0.01f}, 0, palette::kBrass, {{0, 0.1f, -0.062f}});
  b.Tube(handle, 0.008f, 5, palette::Shade(c, 0.7f));
  return b;
}

MeshBuilder Backpack(const Color& c) {
  const std::array<Vec3, 3> loop = {{{-0.03f, 0.295f, 0.02f}, {0, 0.32f, 0.02f}, {0.03f, 0.295f, 0.02f}}};
  MeshBuilder b;
  b.Box({0.26f, 0.3f, 0.14f}, 0.05f, c, {{0, 0.15f, 0}});
  // The pocket runs from z = -0.105 to -0.055, so it stands 3.5 cm out of the body's front at
  // -0.07 and its back is buried.
  b.Box({0.2f, 0.13f, 0.05f}, 0.02f, palette::Shade(c, 0.82f), {{0, 0.09f, -0.08f}});
  b.Box({0.12f, 0.008f, 0.006f}, 0, palette::kCream, {{0, 0.15f, -0.106f}});
  b.Tube(loop, 0.008f, 4, palette::Shade(c, 0.6f));
  for (float x : {-0.07f, 0.07f}) b.Box({0.04f, 0.24f, 0.02f}, 0, palette::Shade(c, 0.6f), {{x, 0.15f, 0.075f}});
  return b;
}

// ---- Headwear ----------------------------------------------------------------

MeshBuilder Cap(const Color& c) {
  const std::array<Vec2, 4> crown = {{{0.095f, 0}, {0.09f, 0.05f}, {0.058f, 0.085f}, {0, 0.098f}}};
  const Outline brim = {{-0.085f, 0},      {0.085f, 0},        {0.07f, -0.06f},
                        {0.035f, -0.085f}, {-0.035f, -0.085f}, {-0.07f, -0.06f}};
  MeshBuilder b;
  b.Lathe(crown, 8, c, {}, true, false);
  // Laying the outline flat turns its -y into -z, so the brim points forward. Its straight edge at
  // z = -0.07 is inside the crown's radius of 0.095, which hides the join.
  b.Extrude(brim, 0.008f, 0, palette::Shade(c, 0.85f), {{0, 0.006f, -0.07f}, kLieFlat});
  b.Box({0.016f, 0.01f, 0.016f}, 0, palette::Shade(c, 0.7f), {{0, 0.1f, 0}});
  return b;
}

MeshBuilder Hat(const Color& c) {
  const std::array<Vec2, 6> shape = {
      {{0.115f, 0.0f}, {0.115f, 0.008f}, {0.075f, 0.016f}, {0.07f, 0.09f}, {0.055f, 0.11f}, {0.0f, 0.112f}}};
  // The band keeps less than a millimetre outside the hat's tapering wall. It has the same 10
  // sides as the hat, so their facets line up; a different count would let the wall cut through.
  const std::array<Vec2, 2> band = {{{0.0755f, 0.018f}, {0.0735f, 0.042f}}};
  MeshBuilder b;
  b.Lathe(shape, 10, c);
  b.Lathe(band, 10, palette::Shade(c, 0.45f), {}, false, false);
  return b;
}

// ---- Small accessories --------------------------------------------------------

MeshBuilder Glasses(const Color& c) {
  auto lens = [](float r) {
    Outline o;
    for (int i = 0; i < 8; ++i) {
      // Starts at 22.5 degrees and steps by 45, which gives the octagon flat sides at top, bottom,
      // left and right. The 1.15 makes it wider than it is high.
      float a = kPi * (0.125f + 0.25f * static_cast<float>(i));
      o.emplace_back(std::cos(a) * r * 1.15f, std::sin(a) * r);
    }
    return o;
  };
  MeshBuilder b;
  Color glass = palette::Mix(Color::Hex(0x1A1D22), c, 0.2f);
  for (float x : {-0.036f, 0.036f}) {
    b.Extrude(lens(0.026f), 0.004f, 0, c, {{x, 0.028f, 0.002f}});
    // The glass is smaller than the rim and sits 3 mm further forward, so the rim's colour remains
    // as a ring around it.
    b.Extrude(lens(0.021f), 0.004f, 0, glass, {{x, 0.028f, -0.001f}});
  }
  b.Box({0.02f, 0.006f, 0.005f}, 0, c, {{0, 0.042f, 0}});
  for (float x : {-0.068f, 0.068f}) b.Box({0.005f, 0.006f, 0.12f}, 0, c, {{x, 0.042f, 0.06f}});
  return b;
}

MeshBuilder Belt(const Color& c) {
  // The last point repeats the first and closes the profile, giving a solid ring with a hole of
  // radius 0.025 that needs no caps.
  const std::array<Vec2, 5> roll = {{{0.025f, 0}, {0.055f, 0}, {0.055f, 0.035f}, {0.025f, 0.035f}, {0.025f, 0}}};
  MeshBuilder b;
  b.Lathe(roll, 10, c, {}, false, false);
  b.Box({0.034f, 0.03f, 0.01f}, 0, palette::kBrass, {{0, 0.0175f, -0.058f}});
  // 2 mm deeper than the brass buckle, so it shows through on both faces as the buckle's dark
  // middle.
  b.Box({0.012f, 0.018f, 0.012f}, 0, palette::Shade(c, 0.6f), {{0, 0.0175f, -0.058f}});
  return b;
}

// The parts stack without gaps: the bottle ends at 0.085, the neck at 0.1, and the stopper,
// centred at 0.117, starts at 0.1. The label stands 1.5 mm out of the bottle's front.
MeshBuilder Perfume(const Color& c) {
  const std::array<Vec2, 2> neck = {{{0.012f, 0.085f}, {0.012f, 0.1f}}};
  MeshBuilder b;
  b.Box({0.07f, 0.085f, 0.04f}, 0.01f, c, {{0, 0.0425f, 0}});
  b.Lathe(neck, 8, palette::kBrass, {}, false, false);
  b.Box({0.034f, 0.034f, 0.034f}, 0.006f, palette::kCharcoal, {{0, 0.117f, 0}});
  b.Box({0.045f, 0.03f, 0.002f}, 0, palette::kCream, {{0, 0.045f, -0.0205f}});
  return b;
}

}  // namespace content::models::parts
