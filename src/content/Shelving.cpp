/*
 * Describes store furniture as data: each design function fills a ContainerDesign with a mesh,
 * solid boxes, back panels and the areas where goods go, then passes it through Finished. Designs
 * stand on y = 0, centred in x, with their front towards -z. An area has a frame, placed on the
 * surface or bar that carries the goods, and a volume measured from that frame. The table at the
 * end pairs each function with its name.
 */
#include <array>

#include "content/DesignKit.h"

// Shelves, tables, rails, shoe furniture and the bag wall.
namespace content::designs {
namespace {
using namespace engine;
using namespace palette;

ContainerDesign OakWallShelf() {
  constexpr float w = 1.3f, depth = 0.5f, h = 1.95f;
  ContainerDesign d;
  // The side panels are 0.04 thick and set in by half of that, so their outer faces lie exactly at
  // the full width.
  for (float x : {-w / 2 + 0.02f, w / 2 - 0.02f}) SolidPanel(d, {0.04f, h, depth}, 0.008f, kOak, {x, h / 2, 0});
  SolidPanel(d, {w - 0.08f, h - 0.1f, 0.02f}, 0, kOffWhite, {0, h / 2, depth / 2 - 0.01f});
  // Repeats the centre and full size of the back panel just built, so the two lines must change
  // together.
  d.panels.push_back({{0, h / 2, depth / 2 - 0.01f}, {w - 0.08f, h - 0.1f}});
  Solid(d, {w - 0.08f, 0.1f, depth - 0.04f}, 0.01f, kTeal, {0, 0.05f, -0.01f});
  Solid(d, {w, 0.04f, depth}, 0.008f, kOak, {0, h - 0.02f, 0});
  for (float top : {0.35f, 0.85f, 1.35f}) {
    // The board is 0.03 thick and centred 0.015 below top, so its upper face is exactly the height
    // used for the area's frame.
    Solid(d, {w - 0.08f, 0.03f, depth - 0.02f}, 0.006f, kOak, {0, top - 0.015f, -0.01f});
    d.body.Box({w - 0.08f, 0.012f, 0.01f}, 0, kCoral, {{0, top - 0.02f, -depth / 2 + 0.006f}});
    // The volume is 0.42 high, while the underside of the next board is 0.5 - 0.03 = 0.47 up. In
    // width it stops at 0.6, inside the side panels at 0.61. The last point comes out at z = -0.01
    // - 0.245 = -0.255, just in front of the edge at -0.25.
    d.areas.push_back(
        {Frame({0, top, -0.01f}), Volume({-0.6f, 0, -0.23f}, {0.6f, 0.42f, 0.22f}), 0, {0, -0.025f, -0.245f}});
  }
  return Finished(std::move(d));
}

// A full-height bay of five shelves: the shelf pitch takes a stack of six jeans, and the
// lowest shelf sits just above a plinth so that nothing is stocked at the customers' feet.
ContainerDesign TallWallShelf() {
  constexpr float w = 1.45f, depth = 0.5f, h = 2.4f, lowest = 0.16f, pitch = 0.44f;
  constexpr int kShelves = 5;
  ContainerDesign d;
  for (float x : {-w / 2 + 0.025f, w / 2 - 0.025f}) SolidPanel(d, {0.05f, h, depth}, 0.01f, kOak, {x, h / 2, 0});
  SolidPanel(d, {w - 0.1f, h - 0.1f, 0.02f}, 0, kOffWhite, {0, h / 2, depth / 2 - 0.01f});
  d.panels.push_back({{0, h / 2, depth / 2 - 0.01f}, {w - 0.1f, h - 0.1f}});
  Solid(d, {w - 0.1f, 0.12f, depth - 0.04f}, 0.01f, kTeal, {0, 0.06f, -0.01f});
  Solid(d, {w + 0.04f, 0.05f, depth + 0.02f}, 0.01f, kOak, {0, h - 0.025f, 0});
  for (int i = 0; i < kShelves; ++i) {
    // The shelves come out at 0.16, 0.60, 1.04, 1.48 and 1.92. A volume of 0.4 fits under the next
    // board, whose underside is 0.44 - 0.03 = 0.41 up, so raising it needs a larger pitch. The top
    // one ends at 2.32, below the cover at 2.35.
    float top = lowest + pitch * static_cast<float>(i);
    if (i > 0) Solid(d, {w - 0.1f, 0.03f, depth - 0.02f}, 0.006f, kOak, {0, top - 0.015f, -0.01f});
    d.body.Box({w - 0.1f, 0.012f, 0.01f}, 0, kCoral, {{0, top - 0.02f, -depth / 2 + 0.006f}});
    d.areas.push_back(
        {Frame({0, top, -0.01f}), Volume({-0.66f, 0, -0.23f}, {0.66f, 0.4f, 0.22f}), 0, {0, -0.025f, -0.245f}});
  }
  return Finished(std::move(d));
}

ContainerDesign FoldingTable() {
  constexpr float w = 1.4f, depth = 1.0f, top = 0.8f;
  ContainerDesign d;
  Solid(d, {w, 0.04f, depth}, 0.012f, kOak, {0, top - 0.02f, 0});
  // This apron goes into the mesh alone, without an entry in solids.
  d.body.Box({w - 0.1f, 0.08f, depth - 0.1f}, 0, kTeal, {{0, top - 0.08f, 0}});
  // The legs are as tall as the underside of the top, 0.76, and centred at half of that, so they
  // reach from the floor to the board.
  for (float x : {-w / 2 + 0.06f, w / 2 - 0.06f})
    for (float z : {-depth / 2 + 0.06f, depth / 2 - 0.06f})
      Solid(d, {0.05f, top - 0.04f, 0.05f}, 0.01f, kDarkOak, {x, (top - 0.04f) / 2, z});
  Solid(d, {w - 0.14f, 0.025f, depth - 0.14f}, 0.006f, kOak, {0, 0.2f, 0});
  // Two areas back to back, one for each long side. The one at +z is turned by 180 degrees so that
  // its own front faces outwards. They cover 0.01 to 0.47 on either side of the middle, which
  // keeps them apart and inside the edge at 0.5.
  for (float side : {-1.0f, 1.0f})
    d.areas.push_back({Frame({0, top, side * 0.24f}, side > 0 ? 180.0f : 0.0f),
                       Volume({-0.66f, 0, -0.23f}, {0.66f, 0.46f, 0.23f}),
                       0,
                       {0, -0.03f, -0.265f}});
  return Finished(std::move(d));
}

// Uprights on feet with a bar (or two) across at hanging height.
void RailFrame(ContainerDesign& d, float w, float barY, std::initializer_list<float> bars) {
  for (float x : {-w / 2, w / 2}) {
    Solid(d, {0.035f, barY, 0.035f}, 0.008f, kCharcoal, {x, barY / 2, 0});
    Solid(d, {0.05f, 0.03f, 0.6f}, 0.01f, kCharcoal, {x, 0.015f, 0});
    for (float z : {-0.27f, 0.27f}) d.body.Sphere(0.025f, 6, kCharcoal, {{x, 0.025f, z}});
    // With two bars neither is in line with the uprights at z = 0, so a crosspiece 0.74 long
    // carries them at plus and minus 0.35.
    if (bars.size() > 1) d.body.Box({0.03f, 0.03f, 0.74f}, 0.006f, kCharcoal, {{x, barY, 0}});
  }
  for (float z : bars) {
    const std::array<Vec3, 2> bar = {{{-w / 2, barY, z}, {w / 2, barY, z}}};
    d.body.Tube(bar, 0.013f, 6, kCharcoal);
    // A solid is a centre and half extents, hence w / 2. The tube has no box of its own, so one
    // slightly thicker than its radius of 0.013 is added by hand.
    d.solids.push_back({{0, barY, z}, {w / 2, 0.015f, 0.015f}});
  }
  d.body.Box({0.3f, 0.1f, 0.015f}, 0.004f, kTeal, {{0, barY + 0.1f, bars.begin()[0]}});
}

ContainerDesign ClothesRail() {
  constexpr float w = 1.25f, barY = 1.62f;
  ContainerDesign d;
  RailFrame(d, w, barY, {0.0f});
  // Goods hang from the frame, so the volume lies mostly below it, down to 1.62 - 1.0 = 0.62 above
  // the floor. A hung dress reaches 0.95 below its hook, and a tee's sleeves 0.31 to either side
  // of the bar, within the 0.32 allowed.
  d.areas.push_back({Frame({0, barY, 0}), Volume({-0.6f, -1.0f, -0.32f}, {0.6f, 0.05f, 0.32f}), 0, {0, 0.1f, -0.012f}});
  return Finished(std::move(d));
}

ContainerDesign DoubleRail() {
  constexpr float w = 1.3f, barY = 1.62f;
  ContainerDesign d;
  RailFrame(d, w, barY, {-0.35f, 0.35f});
  // Each bar is an area of its own, with the rear one turned round to face outwards. The volumes
  // begin 0.35 - 0.32 = 0.03 from the middle, so garments on the two bars don't share space.
  for (float side : {-1.0f, 1.0f})
    d.areas.push_back({Frame({0, barY, side * 0.35f}, side > 0 ? 180.0f : 0.0f),
                       Volume({-0.62f, -1.0f, -0.32f}, {0.62f, 0.05f, 0.32f}),
                       0,
                       {0, 0.1f, -0.012f}});
  return Finished(std::move(d));
}

ContainerDesign ShoeWall() {
  constexpr float w = 1.45f, depth = 0.36f, h = 1.75f, tilt = -12;
  ContainerDesign d;
  for (float x : {-w / 2 + 0.02f, w / 2 - 0.02f}) SolidPanel(d, {0.04f, h, depth}, 0.008f, kOak, {x, h / 2, 0});
  SolidPanel(d, {w - 0.08f, h - 0.1f, 0.02f}, 0, kOffWhite, {0, h / 2, depth / 2 - 0.01f});
  d.panels.push_back({{0, h / 2, depth / 2 - 0.01f}, {w - 0.08f, h - 0.1f}});
  Solid(d, {w - 0.08f, 0.12f, depth - 0.04f}, 0.01f, kTeal, {0, 0.06f, -0.01f});
  Solid(d, {w, 0.04f, depth}, 0.008f, kOak, {0, h - 0.02f, 0});
  for (float y : {0.32f, 0.67f, 1.02f, 1.37f}) {
    // The board and the area's frame take the same tilt, so shoes rest along the slope instead of
    // standing level on it.
    Placement board{{0, y - 0.01f, -0.01f}, {tilt, 0, 0}};
    d.body.Box({w - 0.08f, 0.025f, 0.3f}, 0.006f, kOak, board);
    const std::array<Vec3, 2> lip = {{{-w / 2 + 0.04f, y + 0.015f, -0.155f}, {w / 2 - 0.04f, y + 0.015f, -0.155f}}};
    d.body.Tube(lip, 0.006f, 5, kBrass);
    // This box stays level although the board is tilted. Over half its depth the board rises by
    // 0.15 * sin 12, about 0.031, which the half height of 0.04 takes in.
    d.solids.push_back({{0, y, -0.01f}, {w / 2 - 0.04f, 0.04f, 0.15f}});
    d.areas.push_back({Frame({0, y + 0.005f, -0.01f}, 0, tilt),
                       Volume({-0.68f, 0, -0.15f}, {0.68f, 0.26f, 0.15f}),
                       0,
                       {0, -0.03f, -0.16f}});
  }
  return Finished(std::move(d));
}

ContainerDesign ShoeBench() {
  constexpr float w = 1.35f, depth = 0.6f, seat = 0.46f;
  ContainerDesign d;
  Solid(d, {w, 0.08f, depth}, 0.03f, kTeal, {0, seat - 0.04f, 0});
  Solid(d, {w - 0.02f, 0.04f, depth - 0.02f}, 0.008f, kOak, {0, seat - 0.1f, 0});
  // The legs end at seat - 0.12 = 0.34, where the oak board under the cushion begins.
  for (float x : {-w / 2 + 0.05f, w / 2 - 0.05f})
    for (float z : {-depth / 2 + 0.05f, depth / 2 - 0.05f})
      Solid(d, {0.05f, seat - 0.12f, 0.05f}, 0.01f, kDarkOak, {x, (seat - 0.12f) / 2, z});
  Solid(d, {w - 0.12f, 0.025f, depth - 0.1f}, 0.006f, kOak, {0, 0.1f, 0});
  d.areas.push_back({Frame({0, seat, 0}), Volume({-0.64f, 0, -0.28f}, {0.64f, 0.3f, 0.28f}), 0, {0, -0.04f, -0.305f}});
  // The lower shelf is 0.025 thick round y = 0.1, so its top is at 0.1125. The volume ends at
  // 0.3125, under the oak board at 0.34.
  d.areas.push_back({Frame({0, 0.1125f, 0}), Volume({-0.6f, 0, -0.25f}, {0.6f, 0.2f, 0.25f}), 0, {0, 0.19f, -0.29f}});
  return Finished(std::move(d));
}

ContainerDesign BagWall() {
  constexpr float w = 1.9f, h = 1.95f, bagHeight = 0.32f;
  ContainerDesign d;
  Solid(d, {w, h, 0.04f}, 0.01f, kOak, {0, h / 2, 0.1f});
  Solid(d, {w, 0.12f, 0.32f}, 0.01f, kTeal, {0, 0.06f, 0.0f});
  for (float hook : {1.02f, 1.62f}) {
    d.body.Box({w - 0.1f, 0.04f, 0.01f}, 0, kDarkOak, {{0, hook + 0.02f, 0.075f}});
    for (int i = 0; i < 6; ++i) {
      // Six pegs from -0.75 to 0.75, 0.3 apart. The area is 1.8 wide, so each peg is in the middle
      // of a sixth of it.
      float x = -0.75f + 0.3f * static_cast<float>(i);
      const std::array<Vec3, 3> peg = {{{x, hook, 0.08f}, {x, hook, 0.0f}, {x, hook + 0.03f, -0.01f}}};
      d.body.Tube(peg, 0.007f, 4, kBrass, {}, false);
    }
    // The frame lies a bag's height below the peg, so goods are placed by their base while the
    // handle comes up to the hook. For the peg at 1.02 the base is at 0.70. The extra 0.04 of
    // volume takes in the peg's tip, 0.03 above the hook.
    d.areas.push_back({Frame({0, hook - bagHeight, 0}),
                       Volume({-0.9f, 0, -0.1f}, {0.9f, bagHeight + 0.04f, 0.07f}),
                       0,
                       {0, -0.06f, 0.07f}});
  }
  return Finished(std::move(d));
}

}  // namespace

std::span<const Named> Shelving() {
  // The table is static because the returned span only points at it. It lists the functions
  // themselves, so no design is built until one is called.
  static constexpr Named kNamed[] = {
      {"OakWallShelf", OakWallShelf}, {"FoldingTable", FoldingTable},   {"ClothesRail", ClothesRail},
      {"DoubleRail", DoubleRail},     {"ShoeWall", ShoeWall},           {"ShoeBench", ShoeBench},
      {"BagWall", BagWall},           {"TallWallShelf", TallWallShelf},
  };
  return kNamed;
}

}  // namespace content::designs
