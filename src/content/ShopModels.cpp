/*
 * Builds each model in metres from boxes, turned profiles, tubes and extruded outlines, in a fresh
 * MeshBuilder that is returned by value. Models that need two materials come as a pair of
 * functions, such as a post and its glass, which must be placed at the same origin and keep their
 * measurements in step. Shared constants carry part of that agreement, and the rest is in matching
 * numbers. Many parts overlap or stand apart by millimetres so that their faces do not coincide.
 */
#include "content/ShopModels.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/ShopPalette.h"

namespace content::shop::models {
using namespace engine;
namespace p = palette;

namespace {
constexpr float kShadeHeight = 0.26f;
// Fifty lamps hang in the shop, so each is kept to a few sides.
constexpr int kShadeSides = 10, kRoseSides = 6;
constexpr float kCurtainGap = 0.35f;  // how far the curtains stand open
}  // namespace

// Heights run down from the ceiling at y = 0. A drop of 1 puts the shade's mouth at -1 and its top
// at -0.74, where the cord ends.
MeshBuilder PendantShade(float drop) {
  MeshBuilder b;
  float top = -drop + kShadeHeight;
  b.Lathe(std::vector<Vec2>{{0.07f, -0.025f}, {0.07f, 0}}, kRoseSides, p::kCream);
  b.Tube(std::vector<Vec3>{{0, -0.02f, 0}, {0, top, 0}}, 0.006f, 4, p::kCharcoal);
  b.Lathe(std::vector<Vec2>{{0.24f, -drop}, {0.13f, top - 0.06f}, {0.04f, top}, {0, top + 0.01f}}, kShadeSides,
          p::kTeal, {}, false, false);
  // The oak rim is 5 mm wider than the mouth and laps 4 mm up over it, so it hides the shade's
  // lower edge.
  b.Lathe(std::vector<Vec2>{{0.245f, -drop - 0.012f}, {0.245f, -drop + 0.004f}}, kShadeSides, p::kOak, {}, false,
          false);
  return b;
}

// The disc lies 2 cm inside the mouth, where the shade has narrowed to about 0.229, so its radius
// of 0.23 closes the opening. It has the shade's number of sides so that the corners line up.
MeshBuilder PendantGlow(float drop) {
  // A flat disc across the shade's mouth, lit from below.
  return MeshBuilder().Lathe(std::vector<Vec2>{{0, -drop + 0.02f}, {0.23f, -drop + 0.02f}}, kShadeSides, Color::White(),
                             {}, false, false);
}

MeshBuilder FittingRoomWalls() {
  MeshBuilder b;
  const auto [w, h, d] = std::array{kFittingRoomSize.x, kFittingRoomSize.y, kFittingRoomSize.z};
  // Each wall stops inside the post at its front, so the two never share a face.
  constexpr float kIntoPost = 0.03f;
  // The outer walls are set in by half their 8 cm, which puts their outer faces at the room's full
  // width of 3 m. They rise to 2.2 m, 2 cm into the cornice that FittingRoom starts at 2.18 m.
  for (float x : {-w / 2 + 0.04f, 0.0f, w / 2 - 0.04f})
    b.Box({0.08f, h - 0.1f, d - kIntoPost}, 0, Color::White(), {{x, (h - 0.1f) / 2, (d - kIntoPost) / 2}});
  return b;
}

MeshBuilder FittingRoom() {
  MeshBuilder b;
  const auto [w, h, d] = std::array{kFittingRoomSize.x, kFittingRoomSize.y, kFittingRoomSize.z};
  // An oak cornice and front posts round the two doorways, and a teal rail for each curtain.
  b.Box({w + 0.06f, 0.12f, d + 0.06f}, 0.01f, p::kOak, {{0, h - 0.06f, d / 2}});
  // The posts share the walls' x positions but are 4 cm wider, so they cover the wall ends, and
  // they stop at the cornice's underside.
  for (float x : {-w / 2 + 0.04f, 0.0f, w / 2 - 0.04f})
    b.Box({0.12f, h - 0.12f, 0.1f}, 0.01f, p::kOak, {{x, (h - 0.12f) / 2, d - 0.05f}});
  for (float side : {-1.0f, 1.0f}) {
    // The cubicles centre on x = -0.75 and 0.75.
    float centre = side * w / 4;
    b.Box({w / 2 - 0.14f, 0.03f, 0.03f}, 0, p::kCharcoal, {{centre, h - 0.2f, d - 0.12f}});
    // A curtain in soft folds, drawn back to one side of its doorway.
    float from = centre - w / 4 + 0.08f + kCurtainGap, to = centre + w / 4 - 0.08f;
    // For the right cubicle the curtain runs from 0.43 to 1.42, so each fold takes 0.165 m. The
    // gap is added at the lower x on both sides, so the two curtains open the same way and are not
    // mirrored.
    int folds = 6;
    for (int i = 0; i < folds; ++i) {
      float x = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(folds);
      Color c = i % 2 ? p::kCoral : Color(p::kCoral.r * 0.88f, p::kCoral.g * 0.86f, p::kCoral.b * 0.86f);
      // Folds are 1 cm wider than their share, so neighbours overlap. They stand 2 cm before or
      // behind the rail's line by turns, and the darker shade on even folds deepens the relief.
      b.Box({(to - from) / static_cast<float>(folds) + 0.01f, h - 0.34f, 0.04f}, 0.01f, c,
            {{x, (h - 0.34f) / 2 + 0.06f, d - 0.12f + (i % 2 ? 0.02f : -0.02f)}});
    }
    // The mirror on the back wall and a stool.
    b.Box({0.5f, 1.4f, 0.03f}, 0.005f, p::kMirror, {{centre, 1.15f, 0.1f}});
    // The frame is 4 cm larger all round, and its front lies 1.5 cm behind the mirror's, so it
    // shows as a border.
    b.Box({0.58f, 1.48f, 0.02f}, 0.005f, p::kOak, {{centre, 1.15f, 0.09f}});
    b.Lathe(std::vector<Vec2>{{0.16f, 0.42f}, {0.16f, 0.46f}}, 10, p::kOak, {{centre + 0.35f, 0, 0.55f}});
    b.Tube(std::vector<Vec3>{{0, 0, 0}, {0, 0.42f, 0}}, 0.025f, 5, p::kCharcoal, {{centre + 0.35f, 0, 0.55f}});
  }
  return b;
}

MeshBuilder DeliveryPallet() {
  MeshBuilder b;
  const Color pine = Color::Hex(0xD9BC8C), pineDark = Color::Hex(0xBFA071);
  // Seven slats at steps of 0.1467 run from -0.44 to 0.44; with their width of 0.12 they fill the
  // 1 m depth. Their tops lie at kPalletHeight.
  for (int i = 0; i < 7; ++i)
    b.Box({1.2f, 0.025f, 0.12f}, 0.004f, i % 2 ? pine : pineDark,
          {{0, kPalletHeight - 0.0125f, -0.44f + 0.1467f * static_cast<float>(i)}});
  // The layers stack without gaps: runners to 0.025, bearers to 0.125, slats to 0.15. The lower
  // two have fixed heights, so a new kPalletHeight needs them changed too.
  for (float x : {-0.55f, 0.0f, 0.55f}) {
    b.Box({0.1f, 0.1f, 1.0f}, 0.006f, pineDark, {{x, 0.075f, 0}});
    b.Box({0.12f, 0.025f, 1.0f}, 0.004f, pine, {{x, 0.0125f, 0}});
  }
  return b;
}

MeshBuilder StreetLampPost() {
  MeshBuilder b;
  const Vec3 head = kLanternOffset;
  b.Lathe(std::vector<Vec2>{{0.16f, 0}, {0.15f, 0.35f}, {0.09f, 0.45f}, {0.07f, 0.5f}}, 10, p::kCharcoal);
  // The arm stops 5 cm short of the lantern's axis, so its end meets the cap near the top.
  b.Tube(std::vector<Vec3>{{0, 0.45f, 0}, {0, 4.1f, 0}, {0, 4.45f, 0.18f}, {0, 4.55f, head.z - 0.05f}}, 0.055f, 8,
         p::kCharcoal);
  b.Lathe(std::vector<Vec2>{{0.24f, 0}, {0.21f, 0.06f}, {0.09f, 0.16f}, {0.04f, 0.22f}, {0, 0.25f}}, 12, p::kCharcoal,
          {{0, head.y, head.z}});
  b.Lathe(std::vector<Vec2>{{0.24f, -0.03f}, {0.24f, 0}}, 12, p::kCoral, {{0, head.y, head.z}}, false, false);
  return b;
}

// The bowl hangs from the lantern's height down to 4.15 m. Its radius of 0.21 fits within the
// post's coral rim of 0.24, and both have 12 sides.
MeshBuilder StreetLampGlass() {
  return MeshBuilder().Lathe(std::vector<Vec2>{{0, -0.2f}, {0.12f, -0.17f}, {0.2f, -0.06f}, {0.21f, 0}}, 12,
                             Color::White(), {{0, kLanternOffset.y, kLanternOffset.z}}, true);
}

MeshBuilder StreetTree() {
  MeshBuilder b;
  // Trunk and branch both end inside the main crown, which starts at 1.9 m, so their tips stay
  // hidden.
  b.Tube(std::vector<Vec3>{{0, 0, 0}, {0.02f, 1.4f, 0}, {-0.03f, 2.4f, 0.04f}}, 0.11f, 7, p::kBark);
  b.Tube(std::vector<Vec3>{{0, 1.7f, 0}, {0.5f, 2.4f, 0.1f}}, 0.05f, 5, p::kBark);
  b.Lathe(std::vector<Vec2>{{0, 1.9f}, {0.9f, 2.3f}, {1.25f, 3.0f}, {1.05f, 3.8f}, {0.5f, 4.4f}, {0, 4.55f}}, 9,
          p::kLeaves);
  // Two smaller crowns pushed out to opposite sides break the round outline of the first; they
  // overlap it and need no branches of their own.
  b.Lathe(std::vector<Vec2>{{0, 2.7f}, {0.7f, 3.0f}, {0.8f, 3.5f}, {0.45f, 4.0f}, {0, 4.1f}}, 7, p::kLeavesLight,
          {{0.75f, 0.1f, 0.35f}});
  b.Lathe(std::vector<Vec2>{{0, 2.5f}, {0.6f, 2.7f}, {0.7f, 3.1f}, {0.35f, 3.5f}, {0, 3.6f}}, 7, p::kLeaves,
          {{-0.7f, 0, -0.4f}});
  return b;
}

MeshBuilder TreePit() {
  MeshBuilder b;
  b.Box({0.9f, 0.02f, 0.9f}, 0.004f, Color::Hex(0x55595E), {{0, 0.01f, 0}});
  // The earth rises about 4 mm above the grate, so it shows as a square round the trunk without a
  // hole cut in the grate.
  b.Box({0.36f, 0.025f, 0.36f}, 0, Color::Hex(0x5B4A3A), {{0, 0.012f, 0}});
  return b;
}

MeshBuilder PottedShrub() {
  MeshBuilder b;
  b.Lathe(std::vector<Vec2>{{0.2f, 0}, {0.26f, 0.5f}, {0.28f, 0.52f}, {0.28f, 0.56f}}, 12, p::kTeal);
  // Stretched by 1.1, the ball reaches down to about 0.48 m, below the pot's rim at 0.56, so no
  // gap opens between them.
  b.Sphere(0.36f, 8, p::kLeaves, {{0, 0.88f, 0}, {0, 20, 0}, {1, 1.1f, 1}});
  b.Sphere(0.22f, 6, p::kLeavesLight, {{0.12f, 1.15f, 0.08f}});
  return b;
}

MeshBuilder Doormat() {
  MeshBuilder b;
  b.Box({1.7f, 0.012f, 0.9f}, 0.004f, Color::Hex(0x9B7B52), {{0, 0.006f, 0}});
  // The inner panel sinks 1 mm into the mat and rises 3 mm above it, so the border reads as a
  // step.
  b.Box({1.5f, 0.004f, 0.7f}, 0, Color::Hex(0xB08F62), {{0, 0.013f, 0}});
  return b;
}

MeshBuilder Bench() {
  MeshBuilder b;
  // The slats are 2 cm apart, with their tops at 0.47 m.
  for (int i = 0; i < 3; ++i)
    b.Box({1.8f, 0.04f, 0.12f}, 0.01f, p::kOak, {{0, 0.45f, -0.16f + 0.14f * static_cast<float>(i)}});
  for (int i = 0; i < 2; ++i)
    b.Box({1.8f, 0.11f, 0.035f}, 0.01f, p::kOak, {{0, 0.6f + 0.15f * static_cast<float>(i), -0.24f}, {-12, 0, 0}});
  // The legs end at 0.45 m, within the slats' thickness, and the uprights take the same tilt as
  // the back boards so that the two stay parallel.
  for (float x : {-0.75f, 0.75f}) {
    b.Box({0.06f, 0.45f, 0.42f}, 0.01f, p::kCharcoal, {{x, 0.225f, -0.02f}});
    b.Box({0.06f, 0.5f, 0.05f}, 0.01f, p::kCharcoal, {{x, 0.68f, -0.27f}, {-12, 0, 0}});
  }
  return b;
}

MeshBuilder Hoarding(float width, float height) {
  MeshBuilder b;
  constexpr float kDepth = 0.12f, kBoard = 0.6f;
  b.Box({width, height, kDepth}, 0.005f, p::kTeal, {{0, height / 2, 0}});
  // Board joints, a coral band of chevrons and a padlock, the same on both faces.
  for (float side : {-1.0f, 1.0f}) {
    // Details centre 5 mm outside the face, half sunk into the board. Those laid over them add a
    // few millimetres more, times the side, so they move outwards on both faces.
    float z = side * (kDepth / 2 + 0.005f);
    // A joint within 10 cm of the far edge is left out to avoid a sliver of board. A width of 3
    // gives joints at -0.9, -0.3, 0.3 and 0.9.
    for (float x = -width / 2 + kBoard; x < width / 2 - 0.1f; x += kBoard)
      b.Box({0.015f, height - 0.1f, 0.01f}, 0, p::kTealDark, {{x, height / 2, z}});
    b.Box({width, 0.36f, 0.012f}, 0, p::kCoral, {{0, 1.0f, z}});
    for (float x = -width / 2 + 0.2f; x < width / 2 - 0.15f; x += 0.45f) {
      const std::vector<Vec2> chevron = {{x, 0.84f}, {x + 0.12f, 0.84f}, {x + 0.3f, 1.16f}, {x + 0.18f, 1.16f}};
      b.Extrude(chevron, 0.012f, 0, p::kCream, {{0, 0, z + side * 0.004f}});
    }
    Placement lock{{0, 1.75f, z + side * 0.01f}};
    b.Box({0.34f, 0.28f, 0.02f}, 0.03f, p::kCream, lock);
    b.Box({0.06f, 0.1f, 0.025f}, 0.01f, p::kTeal, {{0, 1.74f, z + side * 0.014f}});
    // The shackle's ends start 0.12 above the lock's centre, 2 cm inside the body, whose top is at
    // 0.14.
    b.Tube(std::vector<Vec3>{{-0.1f, 0.12f, 0}, {-0.1f, 0.24f, 0}, {0, 0.31f, 0}, {0.1f, 0.24f, 0}, {0.1f, 0.12f, 0}},
           0.025f, 6, p::kCream, {{0, 1.75f, z + side * 0.01f}});
  }
  // The cap's top is flush with the height given, and it overhangs each face by 2 cm, enough to
  // cover the upper ends of the joints.
  b.Box({width + 0.04f, 0.08f, kDepth + 0.04f}, 0.01f, p::kOak, {{0, height - 0.04f, 0}});
  return b;
}

MeshBuilder PaperedWindow(float width, float height) {
  MeshBuilder b;
  b.Box({width, height, 0.01f}, 0, p::kCream, {{0, height / 2, 0}});
  // All layers centre on one plane, so growing thickness decides what shows: the coral band stands
  // 1 mm proud of the paper and the teal lines half a millimetre more, on both faces.
  b.Box({width, 0.3f, 0.012f}, 0, p::kCoral, {{0, height * 0.45f, 0}});
  b.Box({width, 0.05f, 0.013f}, 0, p::kTeal, {{0, height * 0.45f + 0.22f, 0}});
  b.Box({width, 0.05f, 0.013f}, 0, p::kTeal, {{0, height * 0.45f - 0.22f, 0}});
  return b;
}

namespace {
// FrontDoor and FrontDoorGlass share these so that panes and frames stay together. A leaf centred
// at 1.45 starts at 0.955, just clear of the opening's half width of 0.95, and its distance out
// keeps it in front of the jambs.
constexpr float kDoorHalf = 0.95f, kDoorTop = 2.75f, kLeafOut = 0.13f, kLeafAside = kDoorHalf + 0.5f;
}  // namespace

MeshBuilder FrontDoor() {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    float x = side * kLeafAside;
    for (float edge : {x - 0.47f, x + 0.47f}) b.Box({0.05f, 2.62f, 0.05f}, 0, p::kCharcoal, {{edge, 1.33f, kLeafOut}});
    for (float y : {0.05f, 2.62f}) b.Box({0.98f, 0.06f, 0.05f}, 0, p::kCharcoal, {{x, y, kLeafOut}});
    b.Box({0.08f, kDoorTop, 0.12f}, 0, p::kCharcoal, {{side * kDoorHalf, kDoorTop / 2, 0}});
  }
  // The box spans both open leaves, which reach 1.945 to each side, and covers their top edges.
  b.Box({4.1f, 0.16f, 0.14f}, 0.01f, p::kCharcoal, {{0, 2.74f, 0.17f}});
  b.Box({2 * kDoorHalf, 0.01f, 0.3f}, 0, p::kCharcoal, {{0, 0.005f, 0}});
  return b;
}

MeshBuilder FrontDoorGlass() {
  MeshBuilder b;
  // Each pane is slightly larger than the opening in its frame, so its edges are hidden in the
  // bars. The turn of 90 degrees stands the flat plane upright.
  for (float side : {-1.0f, 1.0f})
    b.Plane({0.9f, 2.55f}, Color::White(), {{side * kLeafAside, 1.33f, kLeafOut}, {90, 0, 0}});
  return b;
}

MeshBuilder Awning(float length) {
  MeshBuilder m;
  constexpr float kOut = 1.35f, kTopY = 2.98f, kDrop = 0.42f, kStripe = 0.48f, kBack = 0.2f;
  // Whole stripes only, so the awning may come out shorter than asked: 9.8 gives 20 stripes and a
  // span of 9.6. A length under 0.48 gives none.
  int stripes = static_cast<int>(length / kStripe);
  // The cloth falls 0.42 over 1.35, which makes a slope of about 17 degrees and a sloping length
  // of about 1.41.
  float slope = glm::degrees(std::atan2(kDrop, kOut)), run = std::hypot(kOut, kDrop),
        span = kStripe * static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    float x = -span / 2 + kStripe * (static_cast<float>(i) + 0.5f);
    // The boxes turn about their centres, so they are placed at the middle of the slope; the extra
    // 2 mm closes hairline gaps between stripes.
    m.Box({kStripe + 0.002f, 0.025f, run}, 0, i % 2 ? p::kCream : p::kTeal,
          {{x, kTopY - kDrop / 2, kBack + kOut / 2}, {slope, 0, 0}});
  }
  std::vector<Vec2> valance = {{-span / 2, 0}, {span / 2, 0}, {span / 2, -0.12f}};
  // The outline follows the top edge to the right, then comes back leftwards in points 0.24 wide,
  // two to a stripe. The 0.01 margin stops rounding in x from adding one more point past the left
  // end.
  for (float x = span / 2; x > -span / 2 + 0.01f; x -= kStripe / 2) {
    valance.emplace_back(x - kStripe / 4, -0.2f);
    valance.emplace_back(x - kStripe / 2, -0.12f);
  }
  m.Extrude(valance, 0.02f, 0, p::kCoral, {{0, kTopY - kDrop, kBack + kOut}});
  // A stay at each end runs from 0.6 below the top, at the wall, to just under the front edge.
  for (float x : {-span / 2, span / 2})
    m.Tube(std::vector<Vec3>{{x, kTopY - 0.6f, kBack - 0.02f}, {x, kTopY - kDrop - 0.01f, kBack + kOut}}, 0.02f, 5,
           p::kCharcoal);
  return m;
}

MeshBuilder Car() {
  MeshBuilder b;
  const Color glass = Color::Hex(0x2C3A48), tyre = Color::Hex(0x222326), chrome = Color::Hex(0xC9CCCF);
  b.Box({1.7f, 0.55f, 3.9f}, 0.12f, Color::White(), {{0, 0.58f, 0}});
  // The cab's outline is drawn from the side, and the quarter turn lays its x along the car. It
  // starts at 0.85, a few millimetres inside the body's top at 0.855.
  b.Extrude(std::vector<Vec2>{{-1.0f, 0}, {1.0f, 0}, {0.7f, 0.5f}, {-0.55f, 0.5f}}, 1.5f, 0.06f, Color::White(),
            {{0, 0.85f, -0.15f}, {0, 90, 0}});
  // The glass outline lies within the cab's, but the extrusion is 4 cm wider, so it shows on the
  // flanks and stays hidden at the sloping ends.
  b.Extrude(std::vector<Vec2>{{-0.92f, 0.04f}, {0.92f, 0.04f}, {0.64f, 0.46f}, {-0.5f, 0.46f}}, 1.54f, 0, glass,
            {{0, 0.85f, -0.15f}, {0, 90, 0}});
  // The quarter turn about z lays the wheel's axis across the car. Radius and centre height are
  // both 0.32, so the tyres touch the ground at y = 0.
  for (float x : {-0.78f, 0.78f})
    for (float z : {-1.25f, 1.25f})
      b.Lathe(std::vector<Vec2>{{0.32f, -0.11f}, {0.32f, 0.11f}}, 10, tyre, {{x, 0.32f, z}, {0, 0, 90}});
  for (float z : {-1.96f, 1.96f}) b.Box({1.5f, 0.12f, 0.08f}, 0.03f, chrome, {{0, 0.42f, z}});
  return b;
}

}  // namespace content::shop::models
