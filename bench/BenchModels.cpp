/*
 * Assembles the bench shop's goods, furniture, street props and body parts out of boxes,
 * extrusions, lathes and tubes, and hands each back as a MeshBuilder by value, so a caller still
 * has to build a mesh from it. One product index selects both a model and a size, and the two
 * lookups must decode it alike. The builders share no changing state and can be called in any
 * order. The code that places the models relies on their measures and origins, so a change of size
 * here often needs a matching change there.
 */
#include "BenchModels.h"

#include <array>
#include <vector>

namespace bench::models {
using namespace engine;
namespace {

const Color kOak = Color::Hex(0xD2A877);
const Color kCharcoal = Color::Hex(0x33383D);
const Color kTeal = Color::Hex(0x1F6F6B);
const std::array<Color, 8> kProductColors = {Color::Hex(0xEE7B5B), Color::Hex(0x1F6F6B), Color::Hex(0xF2C14E),
                                             Color::Hex(0x3D5A98), Color::Hex(0xF4EEE4), Color::Hex(0x8E4A6B),
                                             Color::Hex(0x5FA36A), Color::Hex(0x2B2D31)};

// Scales the colour channels and leaves alpha alone. Nothing is clamped here, so a factor above
// one, like the 1.3 of the jeans' stripe, can pass 1: a channel of 0.9 becomes 1.17.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

MeshBuilder FoldedShirt(const Color& c) {
  MeshBuilder b;
  b.Box({0.30f, 0.05f, 0.24f}, 0.012f, c);
  b.Box({0.12f, 0.012f, 0.05f}, 0.004f, Shade(c, 0.8f), {{0, 0.03f, -0.09f}});
  return b;
}

MeshBuilder FoldedJeans(const Color& c) {
  MeshBuilder b;
  b.Box({0.32f, 0.06f, 0.22f}, 0.015f, c);
  // The stripe spans heights 0.029 to 0.033 around the cloth's top at 0.03, so its upper face
  // stands clear of the cloth instead of sharing its plane.
  b.Box({0.32f, 0.004f, 0.02f}, 0.0f, Shade(c, 1.3f), {{0, 0.031f, 0.06f}});
  return b;
}

MeshBuilder Trainer(const Color& c) {
  const std::vector<Vec2> shoe = {{-0.14f, 0},    {0.14f, 0},      {0.15f, 0.03f},  {0.10f, 0.06f},
                                  {0.02f, 0.07f}, {-0.06f, 0.11f}, {-0.13f, 0.11f}, {-0.15f, 0.05f}};
  MeshBuilder b;
  // The outline is drawn with the shoe's length along x; the quarter turn lays that length along
  // z, to match the sole box below and the 0.31 depth in ProductSize.
  b.Extrude(shoe, 0.10f, 0.015f, c, {{0, 0.015f, 0}, {0, 90, 0}});
  b.Box({0.11f, 0.018f, 0.31f}, 0.006f, Color::Hex(0xF4EEE4), {{0, 0.009f, 0}});
  return b;
}

MeshBuilder Hat(const Color& c) {
  const std::vector<Vec2> profile = {{0.17f, 0},      {0.17f, 0.012f}, {0.10f, 0.02f},
                                     {0.095f, 0.10f}, {0.07f, 0.13f},  {0, 0.135f}};
  MeshBuilder b;
  b.Lathe(profile, 14, c);
  b.Lathe(std::vector<Vec2>{{0.099f, 0.02f}, {0.098f, 0.045f}}, 14, kCharcoal, {}, false, false);
  return b;
}

MeshBuilder Handbag(const Color& c) {
  const std::vector<Vec2> body = {{-0.14f, 0}, {0.14f, 0}, {0.11f, 0.18f}, {-0.11f, 0.18f}};
  // The handle's ends lie at height 0.17, under the body's top edge at 0.18, so no gap shows where
  // they meet.
  const std::vector<Vec3> handle = {
      {-0.07f, 0.17f, 0}, {-0.06f, 0.24f, 0}, {0, 0.27f, 0}, {0.06f, 0.24f, 0}, {0.07f, 0.17f, 0}};
  MeshBuilder b;
  b.Extrude(body, 0.08f, 0.012f, c);
  b.Tube(handle, 0.008f, 6, Shade(c, 0.7f));
  return b;
}

MeshBuilder Perfume(const Color& c) {
  const std::vector<Vec2> bottle = {{0.035f, 0}, {0.045f, 0.01f}, {0.045f, 0.09f}, {0.02f, 0.11f}, {0.012f, 0.12f}};
  MeshBuilder b;
  b.Lathe(bottle, 10, Color(c.r, c.g, c.b, 1));
  b.Box({0.03f, 0.03f, 0.03f}, 0.004f, Color::Hex(0xD8C08A), {{0, 0.135f, 0}});
  return b;
}

}  // namespace

// The remainder by 8 picks the colour and the quotient picks the kind: 19 gives colour 3 and kind
// 2, a trainer. Indices from 48 on repeat the range. A negative index must not be passed, since
// its remainder would be cast to a huge array position.
MeshBuilder Product(int index) {
  const Color& c = kProductColors[static_cast<size_t>(index % 8)];
  switch (index / 8 % 6) {
    case 0:
      return FoldedShirt(c);
    case 1:
      return FoldedJeans(c);
    case 2:
      return Trainer(c);
    case 3:
      return Hat(c);
    case 4:
      return Handbag(c);
    default:
      return Perfume(c);
  }
}

Vec3 ProductSize(int index) {
  // The rows follow the order of the cases in Product; a new or moved kind must change in both
  // places.
  static constexpr std::array<Vec3, 6> kSizes = {{{0.30f, 0.05f, 0.24f},
                                                  {0.32f, 0.06f, 0.22f},
                                                  {0.11f, 0.11f, 0.31f},
                                                  {0.34f, 0.135f, 0.34f},
                                                  {0.28f, 0.27f, 0.08f},
                                                  {0.09f, 0.15f, 0.09f}}};
  return kSizes[static_cast<size_t>(index / 8 % 6)];
}

MeshBuilder Shelf() {
  MeshBuilder b;
  for (float x : {-0.97f, 0.97f}) b.Box({0.05f, 1.8f, 0.5f}, 0.01f, kCharcoal, {{x, 0.9f, 0}});
  b.Box({1.9f, 1.7f, 0.02f}, 0.0f, Color::Hex(0xE9E1D3), {{0, 0.95f, 0.24f}});
  // The boards are centred at 0.12, 0.57, 1.02 and 1.47 and are 0.03 thick, so the lowest top is
  // at 0.135. BenchStock.cpp repeats that height and the 0.45 pitch as constants.
  for (int level = 0; level < 4; ++level)
    b.Box({1.92f, 0.03f, 0.48f}, 0.008f, kOak, {{0, 0.12f + 0.45f * static_cast<float>(level), 0}});
  b.Box({1.9f, 0.1f, 0.46f}, 0.01f, kTeal, {{0, 0.05f, 0}});
  return b;
}

MeshBuilder CardboardBox() {
  MeshBuilder b;
  // Centred on its origin, so whoever stands it on a floor has to lift it by half its height,
  // 0.18.
  b.Box({0.5f, 0.36f, 0.4f}, 0.01f, Color::Hex(0xB98B5A));
  b.Box({0.08f, 0.005f, 0.41f}, 0.0f, Color::Hex(0xD9C29A), {{0, 0.18f, 0}});
  return b;
}

MeshBuilder Tree() {
  MeshBuilder b;
  b.Tube(std::vector<Vec3>{{0, 0, 0}, {0, 1.2f, 0}, {0.05f, 2.0f, 0}}, 0.09f, 7, Color::Hex(0x6B4A32));
  b.Lathe(std::vector<Vec2>{{0, 1.5f}, {1.1f, 2.2f}, {0.9f, 3.2f}, {0.4f, 3.9f}, {0, 4.1f}}, 9, Color::Hex(0x5E9A55));
  return b;
}

MeshBuilder StreetLamp() {
  MeshBuilder b;
  b.Tube(std::vector<Vec3>{{0, 0, 0}, {0, 4.2f, 0}, {0.1f, 4.5f, 0}, {0.6f, 4.6f, 0}}, 0.06f, 8, kCharcoal);
  // The hood's top, 4.42 + 0.18, meets the end of the arm at 4.6. The bulb is a separate mesh that
  // BuildStreet hangs at the same 0.7 offset.
  b.Lathe(std::vector<Vec2>{{0.22f, 0}, {0.12f, 0.15f}, {0, 0.18f}}, 10, kCharcoal, {{0.7f, 4.42f, 0}});
  return b;
}

MeshBuilder CeilingLamp() {
  MeshBuilder b;
  b.Lathe(std::vector<Vec2>{{0, -0.02f}, {0.3f, -0.02f}, {0.3f, 0.02f}}, 16, Color::White(), {}, false, false);
  return b;
}

MeshBuilder Head() {
  // The nose sits at +z, which makes +z the front of a person.
  return MeshBuilder()
      .Sphere(0.11f, 12, Color::White())
      .Box({0.03f, 0.04f, 0.03f}, 0.01f, Color::White(), {{0, -0.01f, 0.11f}});
}
MeshBuilder Hair() {
  return MeshBuilder().Lathe(std::vector<Vec2>{{0.118f, 0.0f}, {0.1f, 0.07f}, {0.05f, 0.11f}, {0, 0.12f}}, 12,
                             Color::White(), {}, true);
}
MeshBuilder Torso() {
  return MeshBuilder().Capsule(0.17f, 0.62f, 10, Color::White(), {{0, 0, 0}, {0, 0, 0}, {1, 1, 0.65f}});
}
MeshBuilder Limb(float length, float radius) {
  // Shifting the capsule down by half its length puts the origin at the joint, so a rotation
  // swings the limb from the shoulder or hip.
  return MeshBuilder().Capsule(radius, length, 8, Color::White(), {{0, -length * 0.5f, 0}});
}

}  // namespace bench::models
