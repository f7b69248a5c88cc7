/*
 * Turns a Look into the nine meshes of a figure, each modelled around its own joint at the origin
 * so that it can be hung there and turned. BuildBody runs the part builders, which depend on
 * nothing but the look and the constants, so equal looks give equal meshes. The head is filled in
 * two passes, face then hair, and the torso adds its garment details last. Lengths come from the
 * shared skeleton, and neighbouring parts overlap at the joints to hide the seams.
 */
#include <array>
#include <cmath>
#include <vector>

#include "content/ModelPalette.h"
#include "content/PeopleBody.h"

namespace content::people {
namespace {
using namespace engine;
using Profile = std::vector<Vec2>;

constexpr int kRound = 10;  // segments of the round parts
constexpr int kLimb = 8;    // of arms and legs
constexpr float kTorsoDepth = 0.62f;
constexpr Color kEyes = Color::Hex(0x2A2426);
constexpr Color kLips = Color::Hex(0xB8675A);
constexpr Color kSole = Color::Hex(0xF2EFEA);

// A lathe profile along a circle of `radius` about (0, centreY), from `fromDeg` to `toDeg`
// (0 the equator, 90 the top).
Profile Arc(float radius, float centreY, float fromDeg, float toDeg, int steps) {
  // Gives steps + 1 points, both ends included, so steps must be at least 1. From -5 to 90 degrees
  // in 6 steps is 7 points, about 15.8 degrees apart.
  Profile p;
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
    // In floats the cosine of 90 degrees can come out slightly below zero; the clamp keeps the top
    // point on the axis instead of across it.
    p.emplace_back(std::max(radius * std::cos(a), 0.0f), centreY + radius * std::sin(a));
  }
  return p;
}

// Upper arm and forearm both ask this, so a sleeve never stops at the elbow on one part and goes
// on in the other.
bool LongSleeves(Top top) { return top == Top::Blouse || top == Top::Hoodie || top == Top::Cardigan; }

// ---- Head and hair ------------------------------------------------------------

void Face(MeshBuilder& b, const Look& look) {
  const float c = kHeadCentre, r = kHeadRadius;
  b.Sphere(r, kRound, look.skin, {{0, c, 0}, {}, {0.92f, 1.04f, 1}});
  // The neck runs from 0.07 below the head joint to 0.09 above it, so it is sunk in both torso and
  // skull and no gap opens when the head turns.
  b.Capsule(0.045f, 0.16f, kLimb, look.skin, {{0, 0.01f, -0.005f}});
  for (float side : {-1.0f, 1.0f}) {
    b.Box({0.022f, 0.026f, 0.012f}, 0.004f, kEyes, {{side * 0.038f, c + 0.012f, r * 0.93f}});
    b.Box({0.036f, 0.009f, 0.012f}, 0.003f, palette::Shade(look.hair, 0.85f), {{side * 0.039f, c + 0.045f, r * 0.9f}});
    b.Sphere(0.024f, 6, palette::Shade(look.skin, 0.95f), {{side * 0.1f, c, -0.005f}, {}, {0.6f, 1, 1}});
  }
  b.Box({0.022f, 0.036f, 0.03f}, 0.008f, palette::Shade(look.skin, 0.96f), {{0, c - 0.012f, r * 0.97f}});
  b.Box({0.042f, 0.009f, 0.012f}, 0.003f, kLips, {{0, c - 0.052f, r * 0.86f}});
}

// A cap of hair over the crown, tilted back so that the forehead shows.
void Crown(MeshBuilder& b, const Color& color, float fromDeg, float tilt, float grow = 0.012f) {
  // `grow` lifts the hair off the skull; at zero the two surfaces would nearly coincide. A
  // negative fromDeg carries the hair below the head's equator.
  Profile cap = Arc(kHeadRadius + grow, 0, fromDeg, 90, 6);
  b.Lathe(cap, kRound, color, {{0, kHeadCentre + 0.005f, -0.01f}, {-tilt, 0, 0}, {0.96f, 1.04f, 1.02f}}, true, true);
}

void Hairdo(MeshBuilder& b, const Look& look) {
  const Color& h = look.hair;
  const float c = kHeadCentre;
  switch (look.hairStyle) {
    case Hair::Short:
      Crown(b, h, -5, 28);
      break;
    case Hair::Long:
      Crown(b, h, -20, 36);
      b.Box({0.2f, 0.3f, 0.07f}, 0.03f, h, {{0, c - 0.1f, -0.075f}, {-8, 0, 0}});
      for (float side : {-1.0f, 1.0f}) b.Box({0.04f, 0.2f, 0.1f}, 0.018f, h, {{side * 0.1f, c - 0.05f, -0.02f}});
      break;
    case Hair::Bob:
      Crown(b, h, -5, 26, 0.018f);
      b.Box({0.24f, 0.15f, 0.1f}, 0.04f, h, {{0, c - 0.02f, -0.06f}});
      for (float side : {-1.0f, 1.0f}) b.Box({0.045f, 0.15f, 0.13f}, 0.02f, h, {{side * 0.104f, c - 0.015f, -0.01f}});
      break;
    case Hair::Bun:
      Crown(b, h, -10, 30);
      b.Sphere(0.05f, 8, h, {{0, c + 0.1f, -0.09f}});
      break;
    case Hair::Curly:
      Crown(b, h, -10, 26, 0.02f);
      // Seven balls from -150 to 150 degrees in steps of 50. The sine term sets the front ones
      // about 0.04 higher than the back ones, which keeps them off the face.
      for (int i = 0; i < 7; ++i) {
        float a = (-150.0f + 50.0f * static_cast<float>(i)) * kDeg2Rad;
        b.Sphere(0.045f, 6, h, {{std::cos(a) * 0.1f, c + 0.07f + 0.02f * std::sin(a), std::sin(a) * 0.08f - 0.03f}});
      }
      break;
    case Hair::Balding:
      // A band from 25 degrees below the equator to 25 above, with no crown, so the skin shows on
      // top.
      b.Lathe(Arc(kHeadRadius + 0.01f, 0, -25, 25, 4), kRound, h, {{0, c, -0.02f}, {-32, 0, 0}}, true, false);
      break;
    case Hair::Cap:
      Crown(b, h, -5, 28);
      // The cap's shell is 0.01 larger in radius than the hair beneath and starts 10 degrees
      // higher, so it covers the crown while hair shows under the rim.
      b.Lathe(Arc(kHeadRadius + 0.022f, 0, 5, 90, 5), kRound, look.trim, {{0, c + 0.012f, 0}, {-12, 0, 0}});
      b.Box({0.17f, 0.012f, 0.11f}, 0.004f, look.trim, {{0, c + 0.035f, 0.14f}, {-8, 0, 0}});
      break;
  }
}

// ---- Torso --------------------------------------------------------------------

void Garnish(MeshBuilder& b, const Look& look) {
  // The chest's widest radius, flattened as Torso flattens it: about 0.105. Details are set on the
  // cloth from this, so change it together with the 0.17 in the chest profile. Build widens x
  // alone and doesn't affect it.
  const float front = 0.17f * kTorsoDepth;
  switch (look.topStyle) {
    case Top::Tee:
      b.Lathe(Profile{{0.062f, 0.47f}, {0.058f, 0.495f}}, kRound, look.trim, {{0, 0, 0.005f}}, false, false);
      break;
    case Top::Blouse:
      for (float side : {-1.0f, 1.0f}) {
        // One collar wing, mirrored for the other side by the scale of -1 in x.
        const std::array<Vec2, 3> collar = {{{0, 0}, {0.06f, 0.02f}, {0.012f, -0.06f}}};
        b.Extrude(collar, 0.008f, 0, look.trim, {{side * 0.01f, 0.49f, front * 0.7f}, {-20, 0, 0}, {side, 1, 1}});
      }
      break;
    case Top::Hoodie:
      b.Sphere(0.1f, 8, palette::Shade(look.top, 0.92f), {{0, 0.47f, -0.08f}, {}, {1.25f, 0.6f, 0.9f}});
      b.Box({0.2f, 0.09f, 0.02f}, 0.01f, palette::Shade(look.top, 0.9f), {{0, 0.1f, front + 0.004f}});
      for (float side : {-1.0f, 1.0f}) b.Box({0.008f, 0.1f, 0.008f}, 0, look.trim, {{side * 0.03f, 0.4f, front}});
      break;
    case Top::Cardigan:
      b.Box({0.07f, 0.46f, 0.02f}, 0.006f, look.trim, {{0, 0.24f, front - 0.004f}});
      for (int i = 0; i < 4; ++i)
        b.Box({0.014f, 0.014f, 0.008f}, 0, palette::kBrass, {{0.045f, 0.08f + 0.1f * static_cast<float>(i), front}});
      break;
    case Top::Apron:
      // Spans from 0.15 below the spine joint to 0.47 above it. Being part of the torso mesh, the
      // lower end follows the spine and not the legs.
      b.Box({0.26f, 0.62f, 0.016f}, 0.008f, look.trim, {{0, 0.16f, front + 0.004f}});
      b.Box({0.12f, 0.06f, 0.006f}, 0.004f, palette::Shade(look.trim, 0.8f), {{0, 0.06f, front + 0.014f}});
      for (float side : {-1.0f, 1.0f}) b.Box({0.03f, 0.2f, 0.012f}, 0, look.trim, {{side * 0.09f, 0.5f, 0.02f}});
      break;
  }
}

MeshBuilder Torso(const Look& look) {
  MeshBuilder b;
  const Profile chest = {{0.13f, 0.0f},  {0.145f, 0.1f}, {0.16f, 0.26f}, {0.17f, 0.38f},
                         {0.16f, 0.44f}, {0.1f, 0.49f},  {0.05f, 0.505f}};
  b.Lathe(chest, kRound, look.top, {{0, 0, 0}, {}, {look.build, 1, kTorsoDepth}}, true);
  Garnish(b, look);
  return b;
}

MeshBuilder Pelvis(const Look& look) {
  MeshBuilder b;
  if (look.bottomStyle == Bottom::Skirt) {
    // The skirt is one stiff piece on the hips, reaching 0.36 down; it flares towards the hem to
    // leave the thighs room to swing.
    const Profile skirt = {{0.23f, -0.36f}, {0.2f, -0.22f}, {0.16f, -0.04f}, {0.14f, 0.06f}};
    b.Lathe(skirt, kRound, look.bottom, {{0, 0, 0}, {}, {look.build, 1, 0.85f}}, true);
  } else {
    const Profile seat = {{0.135f, -0.12f}, {0.155f, -0.02f}, {0.14f, 0.07f}};
    b.Lathe(seat, kRound, look.bottom, {{0, 0, 0}, {}, {look.build, 1, 0.72f}}, true);
  }
  b.Lathe(Profile{{0.142f, 0.05f}, {0.142f, 0.075f}}, kRound, palette::Shade(look.bottom, 0.7f),
          {{0, 0, 0}, {}, {look.build, 1, 0.74f}}, false, false);
  return b;
}

// ---- Limbs --------------------------------------------------------------------

// A round limb of `length` below its joint.
void Limb(MeshBuilder& b, float radius, float length, const Color& color, float from = 0) {
  // The round ends are centred on the joints: the capsule runs from radius - from down to -(length
  // + radius). A sleeved forearm (0.048, 0.26) spans 0.048 to -0.308, so adjoining limbs still
  // overlap when bent. `from` lowers the upper end only.
  b.Capsule(radius, length + 2 * radius - from, kLimb, color, {{0, -(from + length) / 2, 0}});
}

MeshBuilder UpperArm(const Look& look) {
  MeshBuilder b;
  if (LongSleeves(look.topStyle)) {
    Limb(b, 0.054f, kUpperArm, look.top);
  } else {
    Limb(b, 0.045f, kUpperArm, look.skin);
    // A short sleeve, from 0.035 above the shoulder joint to 0.135 below, wider than the arm so
    // that the skin stays inside.
    b.Capsule(0.056f, 0.17f, kLimb, look.top, {{0, -0.05f, 0}});
  }
  return b;
}

MeshBuilder Forearm(const Look& look) {
  MeshBuilder b;
  Limb(b, LongSleeves(look.topStyle) ? 0.048f : 0.041f, kForearm, LongSleeves(look.topStyle) ? look.top : look.skin);
  return b;
}

MeshBuilder Hand(const Look& look) {
  MeshBuilder b;
  b.Box({0.05f, 0.085f, 0.03f}, 0.012f, look.skin, {{0, -0.045f, 0.004f}});
  b.Box({0.016f, 0.04f, 0.018f}, 0.006f, look.skin, {{0.022f, -0.03f, 0.02f}, {0, 0, 20}});
  return b;
}

MeshBuilder Thigh(const Look& look) {
  MeshBuilder b;
  const float r = 0.078f * look.build;
  if (look.bottomStyle == Bottom::Trousers) {
    Limb(b, r, kThigh, look.bottom);
  } else {
    Limb(b, 0.064f, kThigh, look.skin, 0.08f);
    // Shorts end 0.25 below the hip joint, above the knee at 0.44. A skirt adds nothing here,
    // since the pelvis mesh already covers the upper thigh.
    if (look.bottomStyle == Bottom::Shorts) b.Capsule(r + 0.006f, 0.3f, kLimb, look.bottom, {{0, -0.1f, 0}});
  }
  return b;
}

MeshBuilder Shin(const Look& look) {
  MeshBuilder b;
  bool covered = look.bottomStyle == Bottom::Trousers;
  Limb(b, covered ? 0.062f : 0.05f, kShin, covered ? look.bottom : look.skin);
  return b;
}

MeshBuilder Foot(const Look& look) {
  MeshBuilder b;
  b.Box({0.095f, 0.075f, 0.25f}, 0.028f, look.shoes, {{0, -kAnkle + 0.045f, 0.055f}});
  // The sole's underside lies exactly kAnkle below the joint, which puts it on the ground when the
  // hips stand at kHipHeight.
  b.Box({0.1f, 0.02f, 0.26f}, 0.008f, kSole, {{0, -kAnkle + 0.01f, 0.055f}});
  return b;
}

}  // namespace

BodyParts BuildBody(const Look& look) {
  MeshBuilder head;
  Face(head, look);
  Hairdo(head, look);
  // The order must follow BodyParts' members: all are MeshBuilders, so a swapped pair would
  // compile and hang on the wrong joints.
  return {Pelvis(look), Torso(look), std::move(head), UpperArm(look), Forearm(look),
          Hand(look),   Thigh(look), Shin(look),      Foot(look)};
}

}  // namespace content::people
