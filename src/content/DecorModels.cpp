/*
 * Models the decor pieces in code and offers them as a table of names and build functions. Each
 * function draws into a design's body, adds rough boxes as its solids and passes the design
 * through Finished, which derives the footprint from those solids and turns the piece to face +z.
 * The pieces are therefore modelled with their front towards -z. A solid is a centre and half
 * sizes, while a lathe profile is a list of radius and height pairs.
 */
#include <array>
#include <vector>

#include "content/DesignKit.h"

// Decor: pieces that stand and are carried like furniture, without item areas.
namespace content::designs {
namespace {
using namespace engine;
using namespace palette;

constexpr Color kTerracotta = Color::Hex(0xC8734E);
constexpr Color kLeaf = Color::Hex(0x5E9A55);
constexpr Color kLeafDark = Color::Hex(0x3F7A45);

ContainerDesign PottedFig() {
  ContainerDesign d;
  const std::array<Vec2, 4> pot = {{{0.16f, 0}, {0.2f, 0.34f}, {0.22f, 0.36f}, {0.18f, 0.36f}}};
  d.body.Lathe(pot, 10, kTerracotta);
  const std::array<Vec3, 3> trunk = {{{0, 0.3f, 0}, {0.03f, 0.8f, 0}, {0, 1.2f, 0}}};
  d.body.Tube(trunk, 0.03f, 5, kDarkOak);
  // The radius picks the shade: only the 0.32 ball takes the light leaf colour, and the three
  // smaller ones around it take the dark one.
  for (auto [at, r] : std::array<std::pair<Vec3, float>, 4>{{{{0, 1.35f, 0}, 0.32f},
                                                             {{0.2f, 1.15f, 0.05f}, 0.22f},
                                                             {{-0.18f, 1.1f, -0.06f}, 0.24f},
                                                             {{0.02f, 1.55f, 0.1f}, 0.2f}}})
    d.body.Sphere(r, 8, r > 0.25f ? kLeaf : kLeafDark, {at});
  d.solids.push_back({{0, 0.18f, 0}, {0.2f, 0.18f, 0.2f}});
  // The crown's box spans 0.8 to 1.6 in height and 0.3 to each side, so the outer leaves reach
  // past it; the ball at x 0.2 ends at 0.42.
  d.solids.push_back({{0, 1.2f, 0}, {0.3f, 0.4f, 0.3f}});
  return Finished(std::move(d));
}

ContainerDesign CeramicVase() {
  ContainerDesign d;
  const std::array<Vec2, 6> vase = {
      {{0.09f, 0}, {0.16f, 0.12f}, {0.15f, 0.32f}, {0.07f, 0.46f}, {0.08f, 0.54f}, {0.07f, 0.56f}}};
  d.body.Lathe(vase, 12, kCoral, {}, true);
  // Each angle leans one stem sideways: 25 degrees puts its tip at x = sin(25) * 0.3, about 0.13.
  // The stems start at 0.5, inside the neck, whose rim is at 0.56, so their lower ends stay
  // hidden.
  for (float a : {-20.0f, 5.0f, 25.0f}) {
    float r = a * kDeg2Rad;
    const std::array<Vec3, 2> stem = {{{0, 0.5f, 0}, {std::sin(r) * 0.3f, 1.1f, std::cos(r) * 0.05f}}};
    d.body.Tube(stem, 0.006f, 3, kDarkOak, {}, false);
    d.body.Sphere(0.045f, 6, kCream, {{std::sin(r) * 0.3f, 1.12f, std::cos(r) * 0.05f}});
  }
  d.solids.push_back({{0, 0.28f, 0}, {0.16f, 0.28f, 0.16f}});
  return Finished(std::move(d));
}

ContainerDesign FramedPoster() {
  ContainerDesign d;
  for (float x : {-0.35f, 0.35f}) d.body.Box({0.04f, 1.6f, 0.04f}, 0.008f, kOak, {{x, 0.8f, 0.15f}, {-8, 0, 0}});
  d.body.Box({0.04f, 1.6f, 0.04f}, 0.008f, kOak, {{0, 0.75f, 0.35f}, {22, 0, 0}});
  d.body.Box({0.74f, 1.0f, 0.04f}, 0.01f, kOak, {{0, 1.05f, 0.1f}, {-8, 0, 0}});
  // The layers step towards the front at one shared tilt: board at z 0.1, sheet at 0.077, figure
  // at 0.07. The sheet's front face must stay ahead of the board's, which is 0.02 from the board's
  // centre, or the board would cover it.
  d.body.Box({0.64f, 0.9f, 0.01f}, 0, kTeal, {{0, 1.05f, 0.077f}, {-8, 0, 0}});
  const std::vector<Vec2> figure = {{0, 0.3f}, {0.12f, 0.05f}, {0.08f, -0.35f}, {-0.08f, -0.35f}, {-0.12f, 0.05f}};
  d.body.Extrude(figure, 0.004f, 0, kCoral, {{0, 1.02f, 0.07f}, {-8, 0, 0}});
  d.body.Sphere(0.06f, 8, kCream, {{0, 1.4f, 0.02f}});
  d.solids.push_back({{0, 0.8f, 0.15f}, {0.38f, 0.8f, 0.2f}});
  return Finished(std::move(d));
}

ContainerDesign RoundRug() {
  ContainerDesign d;
  // From the bottom up, so that the disc faces up; teal, so that it shows in its shop icon against the
  // card's pale ground.
  const std::array<Vec2, 3> rug = {{{0.92f, 0}, {0.9f, 0.012f}, {0, 0.012f}}};
  d.body.Lathe(rug, 20, kTeal, {}, false, false);
  // The ring lies 0.0015 above the disc, because two surfaces at the same height would flicker
  // through each other.
  const std::array<Vec2, 2> ring = {{{0.6f, 0.0135f}, {0.5f, 0.0135f}}};
  d.body.Lathe(ring, 20, kCoral, {}, false, false);
  d.solids.push_back({{0, 0.006f, 0}, {0.85f, 0.006f, 0.85f}});
  ContainerDesign finished = Finished(std::move(d));
  // Replaces the footprint that Finished took from the solid, so it has to come after that call.
  // It starts at 0.02, above the rug's top at 0.0135, and is narrower than the drawn disc. Being
  // symmetric about the origin, it needs no turning.
  finished.footprint = Bounds::FromMinMax({-0.8f, 0.02f, -0.8f}, {0.8f, 0.1f, 0.8f});
  return finished;
}

ContainerDesign FloorLamp() {
  ContainerDesign d;
  d.body.Lathe(std::array<Vec2, 3>{{{0.18f, 0}, {0.18f, 0.03f}, {0, 0.04f}}}, 12, kCharcoal);
  const std::array<Vec3, 5> arc = {
      {{0, 0.03f, 0}, {0, 1.2f, 0}, {0.15f, 1.75f, 0}, {0.5f, 1.9f, 0}, {0.75f, 1.75f, 0}}};
  d.body.Tube(arc, 0.018f, 6, kCharcoal);
  const std::array<Vec2, 3> shade = {{{0.2f, 0}, {0.08f, 0.18f}, {0.02f, 0.2f}}};
  // The shade stands on 1.55 and is 0.2 high, so its narrow top meets the end of the arc at 1.75;
  // move both together.
  d.body.Lathe(shade, 12, Color::Hex(0xF7E3C0), {{0.75f, 1.55f, 0}}, false, false);
  // Only the base and the upright are solid. The arm and the shade, out at x 0.75, add nothing to
  // the footprint.
  d.solids.push_back({{0, 0.9f, 0}, {0.18f, 0.9f, 0.18f}});
  return Finished(std::move(d));
}

ContainerDesign WoodenBench() {
  ContainerDesign d;
  // Four slats centred at z -0.15, -0.05, 0.05 and 0.15; each is 0.08 deep, which leaves gaps of
  // 0.02.
  for (int i = 0; i < 4; ++i)
    d.body.Box({1.4f, 0.03f, 0.08f}, 0.006f, kOak, {{0, 0.45f, -0.15f + 0.1f * static_cast<float>(i)}});
  for (float x : {-0.6f, 0.6f}) d.body.Box({0.06f, 0.43f, 0.36f}, 0.01f, kDarkOak, {{x, 0.215f, 0}});
  d.solids.push_back({{0, 0.24f, 0}, {0.7f, 0.24f, 0.2f}});
  return Finished(std::move(d));
}

ContainerDesign StandingMirror() {
  ContainerDesign d;
  const std::vector<Vec2> frame = {{-0.3f, 0},    {0.3f, 0},      {0.3f, 1.3f}, {0.2f, 1.55f},
                                   {0.0f, 1.62f}, {-0.2f, 1.55f}, {-0.3f, 1.3f}};
  d.body.Extrude(frame, 0.04f, 0.01f, kOak, {{0, 0.12f, 0.05f}, {-6, 0, 0}});
  // Follows the frame's outline, inset by 0.05 at the sides, and is placed with the same height
  // and tilt but nearer the front. A change to the frame's shape needs the same change here.
  const std::vector<Vec2> glass = {{-0.25f, 0.05f}, {0.25f, 0.05f}, {0.25f, 1.28f}, {0.17f, 1.5f},
                                   {0.0f, 1.56f},   {-0.17f, 1.5f}, {-0.25f, 1.28f}};
  d.body.Extrude(glass, 0.004f, 0, Color::Hex(0xDDEBF0), {{0, 0.12f, 0.027f}, {-6, 0, 0}});
  d.body.Box({0.7f, 0.06f, 0.45f}, 0.02f, kCharcoal, {{0, 0.03f, 0.1f}});
  d.solids.push_back({{0, 0.85f, 0.08f}, {0.35f, 0.85f, 0.22f}});
  return Finished(std::move(d));
}

ContainerDesign DisplayMannequin() {
  ContainerDesign d;
  d.body.Lathe(std::array<Vec2, 3>{{{0.22f, 0}, {0.22f, 0.03f}, {0, 0.04f}}}, 12, kCharcoal);
  const std::array<Vec3, 2> pole = {{{0, 0.03f, 0}, {0, 0.9f, 0}}};
  d.body.Tube(pole, 0.02f, 6, kCharcoal);
  const std::array<Vec2, 7> torso = {
      {{0.12f, 0.85f}, {0.16f, 1.0f}, {0.13f, 1.15f}, {0.18f, 1.38f}, {0.2f, 1.45f}, {0.07f, 1.52f}, {0.05f, 1.58f}}};
  // The scale flattens the round torso to 0.7 of its depth, so the shoulders are 0.2 to each side
  // but 0.14 front to back.
  d.body.Lathe(torso, 10, kTeal, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0.7f}}, true);
  d.body.Sphere(0.1f, 10, kOffWhite, {{0, 1.7f, 0}});
  d.solids.push_back({{0, 0.85f, 0}, {0.2f, 0.85f, 0.2f}});
  return Finished(std::move(d));
}

}  // namespace

// The builders are local to this file, so a new piece can be reached only once it is listed here.
// The table is static, which keeps the returned span valid after the call.
std::span<const Named> Decor() {
  static constexpr Named kNamed[] = {
      {"PottedFig", PottedFig},           {"CeramicVase", CeramicVase},
      {"FramedPoster", FramedPoster},     {"RoundRug", RoundRug},
      {"FloorLamp", FloorLamp},           {"WoodenBench", WoodenBench},
      {"StandingMirror", StandingMirror}, {"DisplayMannequin", DisplayMannequin},
  };
  return kNamed;
}

}  // namespace content::designs
