/*
 * Builds three glass display cabinets as container designs, with the front at -z, the floor at y =
 * 0 and x centred. Each builder fills a ContainerDesign with visible parts, solids, doors and item
 * areas, then passes it through Finished. The two upright cabinets share Carcass, Shelves and
 * GlassDoor, while the counter lays out its own case and lid. Cabinets pairs each name with its
 * builder function, so listing them builds nothing.
 */
#include "content/DesignKit.h"

// Glass cabinets: doors on side hinges, or a lid hinged at the back.
namespace content::designs {
namespace {
using namespace engine;
using namespace palette;

// Degrees the doors and the lid open to.
constexpr float kDoorOpen = 100;
constexpr float kLidOpen = 70;

// A carcass: base, top, sides and back, open at the front.
void Carcass(ContainerDesign& d, float w, float h, float depth) {
  Solid(d, {w, 0.12f, depth}, 0.01f, kCharcoal, {0, 0.06f, 0});
  Solid(d, {w, 0.06f, depth}, 0.01f, kCharcoal, {0, h - 0.03f, 0});
  for (float x : {-w / 2 + 0.02f, w / 2 - 0.02f}) Solid(d, {0.04f, h, depth}, 0.006f, kCharcoal, {x, h / 2, 0});
  Solid(d, {w - 0.08f, h - 0.18f, 0.02f}, 0, kOak, {0, h / 2, depth / 2 - 0.01f});
  d.body.Box({w - 0.1f, 0.02f, 0.02f}, 0, kBrass, {{0, h - 0.075f, -depth / 2 + 0.02f}});
}

// A glass door `w` wide whose hinge edge is its origin and which reaches along +x (or -x).
DoorDesign GlassDoor(Vec3 hinge, float w, float h, float side) {
  DoorDesign door;
  door.hinge = {hinge};
  // The sign follows the side, so a door hinged on the right opens as the mirror image of one on
  // the left.
  door.maxAngle = kDoorOpen * side;
  float mid = w / 2 * side;
  for (float y : {0.02f, h - 0.02f}) door.frame.Box({w, 0.04f, 0.025f}, 0.004f, kCharcoal, {{mid, y, 0}});
  for (float x : {0.02f, w - 0.02f}) door.frame.Box({0.04f, h, 0.025f}, 0.004f, kCharcoal, {{x * side, h / 2, 0}});
  door.frame.Box({0.02f, 0.3f, 0.03f}, 0.006f, kBrass, {{(w - 0.07f) * side, h / 2, -0.03f}});
  // The bars are 4 cm wide and the pane stops 3 cm from the door's edge, so 1 cm of glass is
  // tucked into the frame all round.
  door.pane.Box({w - 0.06f, h - 0.06f, 0.008f}, 0, kGlass, {{mid, h / 2, 0}});
  return door;
}

void Shelves(ContainerDesign& d, float w, float depth, std::initializer_list<float> tops, float clearance) {
  for (float top : tops) {
    d.glass.Box({w - 0.1f, 0.012f, depth - 0.06f}, 0, kGlass, {{0, top - 0.006f, 0}});
    // Volume and tag are relative to the shelf's top. The clearance must stay under the step
    // between shelves less the 12 mm board: GlassCabinet's step of 0.45 leaves 0.438, and it asks
    // for 0.36.
    d.areas.push_back({Frame({0, top, -0.02f}),
                       Volume({-w / 2 + 0.06f, 0, -depth / 2 + 0.04f}, {w / 2 - 0.06f, clearance, depth / 2 - 0.06f}),
                       0,
                       {0, -0.02f, -depth / 2 + 0.02f}});
  }
}

ContainerDesign GlassCabinet() {
  constexpr float w = 1.1f, h = 1.95f, depth = 0.5f;
  ContainerDesign d;
  Carcass(d, w, h, depth);
  Shelves(d, w, depth, {0.55f, 1.0f, 1.45f}, 0.36f);
  // The door fills the space between base and top panel: from 0.12 it is 1.77 high and ends at
  // 1.89, where the panel begins.
  d.doors.push_back(GlassDoor({-w / 2 + 0.005f, 0.12f, -depth / 2 - 0.015f}, w - 0.01f, h - 0.18f, 1));
  d.solids.push_back({{0, h / 2, -depth / 2 - 0.015f}, {w / 2, h / 2 - 0.09f, 0.012f}});
  return Finished(std::move(d));
}

ContainerDesign DoubleGlassCabinet() {
  constexpr float w = 2.0f, h = 2.1f, depth = 0.55f;
  ContainerDesign d;
  Carcass(d, w, h, depth);
  Shelves(d, w, depth, {0.16f, 0.62f, 1.08f, 1.54f}, 0.42f);
  // Leaves of 0.995 from hinges at x = -0.995 and 0.995 meet at x = 0.
  float door = w / 2 - 0.005f;
  d.doors.push_back(GlassDoor({-w / 2 + 0.005f, 0.12f, -depth / 2 - 0.015f}, door, h - 0.18f, 1));
  d.doors.push_back(GlassDoor({w / 2 - 0.005f, 0.12f, -depth / 2 - 0.015f}, door, h - 0.18f, -1));
  d.solids.push_back({{0, h / 2, -depth / 2 - 0.015f}, {w / 2, h / 2 - 0.09f, 0.012f}});
  return Finished(std::move(d));
}

ContainerDesign GlassCounter() {
  constexpr float w = 1.15f, depth = 0.65f, floor = 0.72f, h = 0.97f;
  ContainerDesign d;
  Solid(d, {w, floor, depth}, 0.01f, kOak, {0, floor / 2, 0});
  d.body.Box({w + 0.01f, 0.1f, depth + 0.01f}, 0.01f, kTeal, {{0, 0.05f, 0}});
  d.body.Box({w - 0.06f, 0.01f, depth - 0.06f}, 0, kOffWhite, {{0, floor + 0.005f, 0}});
  for (float x : {-w / 2 + 0.015f, w / 2 - 0.015f}) {
    d.body.Box({0.03f, h - floor, depth}, 0, kCharcoal, {{x, (h + floor) / 2, 0}});
    d.glass.Box({0.006f, h - floor - 0.02f, depth - 0.04f}, 0, kGlass, {{x * 0.98f, (h + floor) / 2, 0}});
  }
  d.glass.Box({w - 0.04f, h - floor, 0.008f}, 0, kGlass, {{0, (h + floor) / 2, -depth / 2 + 0.01f}});
  d.body.Box({w, h - floor, 0.03f}, 0, kCharcoal, {{0, (h + floor) / 2, depth / 2 - 0.015f}});
  // One block stands for the whole glass case, 0.25 high on the 0.72 base. The second vector holds
  // half sizes.
  d.solids.push_back({{0, (h + floor) / 2, 0}, {w / 2, (h - floor) / 2, depth / 2}});
  DoorDesign lid;
  // At angle 0 the lid lies flat and reaches forward, along -z, from this hinge at the back.
  lid.hinge = {{0, h, depth / 2 - 0.03f}};
  lid.maxAngle = kLidOpen;
  lid.frame.Box({w, 0.025f, 0.04f}, 0.004f, kCharcoal, {{0, 0, -depth + 0.05f}});
  lid.frame.Box({w, 0.025f, 0.03f}, 0.004f, kCharcoal, {{0, 0, -0.015f}});
  lid.pane.Box({w - 0.04f, 0.008f, depth - 0.08f}, 0, kGlass, {{0, 0, -depth / 2 + 0.02f}});
  d.doors.push_back(std::move(lid));
  for (float z : {-0.13f, 0.13f})
    d.areas.push_back(
        {Frame({0, floor + 0.01f, z}), Volume({-0.52f, 0, -0.12f}, {0.52f, 0.2f, 0.12f}), 0, {0, 0.0f, 0}});
  // Index 0 is the front row, since the loop pushes z = -0.13 first. The offsets bring both tags
  // to the counter's front, one 0.12 above the other: z is -0.13 - 0.2 = -0.33 and 0.13 - 0.47 =
  // -0.34.
  d.areas[0].tag = {0, -0.12f, -0.2f};
  d.areas[1].tag = {0, -0.24f, -0.47f};
  return Finished(std::move(d));
}

}  // namespace

std::span<const Named> Cabinets() {
  // Static, because the returned span still points into the table after the call.
  static constexpr Named kNamed[] = {
      {"GlassCabinet", GlassCabinet},
      {"DoubleGlassCabinet", DoubleGlassCabinet},
      {"GlassCounter", GlassCounter},
  };
  return kNamed;
}

}  // namespace content::designs
