/*
 * Designs three display stands, each function filling a ContainerDesign with visible geometry, box
 * solids and one area per level before passing it through Finished. Solids are given as a centre
 * and half extents. Each area's frame sits on the -z side at the slot radius and hands that radius
 * on, so that the arc it describes is centred on the stand's axis. Stands lists the builders by
 * name.
 */
#include <array>
#include <vector>

#include "content/DesignKit.h"

// Round stands whose slots run around them: accessories, hats and glasses.
namespace content::designs {
namespace {
using namespace engine;
using namespace palette;

// A disc of `radius` and `thickness` with its top at `top`.
void Disc(ContainerDesign& d, float radius, float thickness, float top, const Color& color, int segments) {
  // The profile runs from the axis out along the bottom, up the rim and back to the axis, so the
  // lathe closes both faces.
  const std::array<Vec2, 4> edge = {{{0, top - thickness}, {radius, top - thickness}, {radius, top}, {0, top}}};
  d.body.Lathe(edge, segments, color);
}

ContainerDesign AccessoryStand() {
  constexpr std::array<float, 4> tiers = {0.35f, 0.7f, 1.05f, 1.4f};
  constexpr std::array<float, 4> radii = {0.5f, 0.43f, 0.36f, 0.29f};
  ContainerDesign d;
  Disc(d, 0.52f, 0.08f, 0.08f, kTeal, 16);
  const std::array<Vec3, 2> post = {{{0, 0.08f, 0}, {0, 1.55f, 0}}};
  d.body.Tube(post, 0.04f, 8, kDarkOak);
  d.solids.push_back({{0, 0.8f, 0}, {0.05f, 0.8f, 0.05f}});
  d.solids.push_back({{0, 0.04f, 0}, {0.5f, 0.04f, 0.5f}});
  for (size_t i = 0; i < tiers.size(); ++i) {
    Disc(d, radii[i], 0.03f, tiers[i], kOak, 16);
    // Half extents of 0.7 of the radius make nearly the largest square inside the disc: its
    // corners lie at 0.99 of the radius, so they don't stick out past the rim.
    d.solids.push_back({{0, tiers[i] - 0.015f, 0}, {radii[i] * 0.7f, 0.015f, radii[i] * 0.7f}});
    // Slots sit 0.08 in from the rim. The area's last point ends 0.005 outside the rim: on the
    // lowest tier 0.42 - 0.5 - 0.005 = -0.085 from a frame at -0.42, so z = -0.505.
    float slots = radii[i] - 0.08f;
    d.areas.push_back({Frame({0, tiers[i], -slots}),
                       Volume({-0.42f, 0, -0.09f}, {0.42f, 0.2f, 0.12f}),
                       slots,
                       {0, -0.02f, slots - radii[i] - 0.005f}});
  }
  return Finished(std::move(d));
}

ContainerDesign HatStand() {
  // Derived from the circumference: a row of slots 1.44 long wraps the stand exactly once, at a
  // radius of about 0.229.
  constexpr float ring = 1.44f / (2 * kPi);
  ContainerDesign d;
  Disc(d, 0.3f, 0.05f, 0.05f, kCharcoal, 12);
  const std::array<Vec3, 2> pole = {{{0, 0.05f, 0}, {0, 1.85f, 0}}};
  d.body.Tube(pole, 0.025f, 8, kCharcoal);
  d.body.Sphere(0.045f, 8, kBrass, {{0, 1.87f, 0}});
  d.solids.push_back({{0, 0.95f, 0}, {0.04f, 0.95f, 0.04f}});
  d.solids.push_back({{0, 0.025f, 0}, {0.28f, 0.025f, 0.28f}});
  for (float y : {0.5f, 0.9f, 1.3f, 1.7f}) {
    std::vector<Vec3> hoop;
    // Thirteen points for twelve sides: the last repeats the first and closes the hoop.
    for (int i = 0; i <= 12; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / 12;
      hoop.emplace_back(std::sin(a) * ring, y - 0.01f, std::cos(a) * ring);
    }
    d.body.Tube(hoop, 0.008f, 4, kCharcoal, {}, false);
    for (float a : {0.0f, 0.5f * kPi, kPi, 1.5f * kPi}) {
      const std::array<Vec3, 2> spoke = {{{0, y - 0.01f, 0}, {std::sin(a) * ring, y - 0.01f, std::cos(a) * ring}}};
      d.body.Tube(spoke, 0.006f, 4, kCharcoal, {}, false);
    }
    d.areas.push_back(
        {Frame({0, y, -ring}), Volume({-0.35f, 0, -0.12f}, {0.35f, 0.14f, 0.58f}), ring, {0, -0.05f, -0.13f}});
  }
  return Finished(std::move(d));
}

ContainerDesign SunglassTower() {
  constexpr float ring = 0.96f / (2 * kPi);
  ContainerDesign d;
  Disc(d, 0.26f, 0.05f, 0.05f, kTeal, 12);
  const std::array<Vec2, 4> column = {{{0.09f, 0.05f}, {0.09f, 1.7f}, {0.07f, 1.72f}, {0, 1.72f}}};
  d.body.Lathe(column, 10, kOffWhite);
  d.body.Lathe(std::array<Vec2, 2>{{{0.16f, 1.74f}, {0.0f, 1.78f}}}, 10, kTeal);
  d.solids.push_back({{0, 0.89f, 0}, {0.1f, 0.86f, 0.1f}});
  d.solids.push_back({{0, 0.025f, 0}, {0.25f, 0.025f, 0.25f}});
  for (float y : {0.85f, 1.07f, 1.29f, 1.51f}) {
    for (int i = 0; i < 6; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / 6;
      d.body.Box({0.1f, 0.01f, 0.07f}, 0, kOak,
                 {{std::sin(a) * (ring - 0.02f), y - 0.005f, std::cos(a) * (ring - 0.02f)}, {0, a * kRad2Deg, 0}});
    }
    d.areas.push_back(
        {Frame({0, y, -ring}), Volume({-0.23f, 0, -0.08f}, {0.23f, 0.08f, 0.39f}), ring, {0, -0.03f, -0.05f}});
  }
  return Finished(std::move(d));
}

}  // namespace

std::span<const Named> Stands() {
  // Static, because the returned span only points at the array.
  static constexpr Named kNamed[] = {
      {"AccessoryStand", AccessoryStand},
      {"HatStand", HatStand},
      {"SunglassTower", SunglassTower},
  };
  return kNamed;
}

}  // namespace content::designs
