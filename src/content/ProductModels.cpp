/*
 * Builds a mesh for a product kind and answers what else is known of that kind, through one table
 * indexed by the kind's enum value. The functions at the bottom look up a row and either call its
 * builder or read its data, so callers don't touch the builders themselves. A folded or accessory
 * model is returned as built. A hung one is first built upright with its hook at the origin, then
 * turned as a whole. The builders share no mutable state and return a new mesh on each call.
 */
#include "content/ProductModels.h"

#include <array>
#include <ranges>
#include <vector>

#include "content/ModelPalette.h"
#include "content/ProductParts.h"

namespace content::models {
namespace {
using namespace engine;

// A garment hangs from its hanger: the hook sits on the rail at the origin.
constexpr float kShoulderDrop = 0.1f;
// Flat parts modelled in the xy plane are laid down onto the xz plane.
constexpr Vec3 kLieFlat{90, 0, 0};
// The hung form is built upright and turned so that the rail's (90, 90, 0) stands it up again.
constexpr Vec3 kToRailSlot{-90, 0, 0};

using Outline = std::vector<Vec2>;

// The right half of a symmetric outline, from the top centre down, mirrored into a whole ring.
Outline Mirrored(const Outline& right) {
  // The right half is kept in its given order, then walked backwards with x negated, so the ring
  // runs down one side and up the other. Points with x = 0 lie on the axis and are not repeated:
  // (0,a), (1,b), (2,c) becomes those three, then (-2,c), (-1,b).
  Outline ring = right;
  for (const Vec2& p : std::views::reverse(right))
    if (p.x > 0) ring.emplace_back(-p.x, p.y);
  return ring;
}

MeshBuilder Hanger() {
  MeshBuilder b;
  const std::array<Vec3, 4> hook = {{{0.02f, -0.035f, 0}, {0.022f, 0.0f, 0}, {0.0f, 0.024f, 0}, {-0.02f, 0.008f, 0}}};
  // The first point is repeated at the end to close the triangle of the arms.
  const std::array<Vec3, 4> arms = {{{0, -0.04f, 0}, {0.2f, -0.11f, 0}, {-0.2f, -0.11f, 0}, {0, -0.04f, 0}}};
  b.Tube(hook, 0.004f, 3, palette::kCharcoal);
  b.Tube(arms, 0.007f, 3, palette::kOak, {}, false);
  return b;
}

// ---- Folded garments -------------------------------------------------------

// A crew neck: a half ring lying on top of the fold, its flat side along the front edge.
void CrewNeck(MeshBuilder& b, const Color& c, float top, float front) {
  // The ring is ten points: five on the outer arc of radius 0.052, from 0 to 180 degrees in steps
  // of 45, then five on the inner arc of 0.036, a band 0.016 wide.
  Outline ring;
  for (int i = 0; i <= 4; ++i) {
    float a = kPi * static_cast<float>(i) / 4.0f;
    ring.emplace_back(std::cos(a) * 0.052f, std::sin(a) * 0.052f);
  }
  // The inner arc runs backwards so that it starts beside the end of the outer one. Run forwards,
  // the outline would cross itself.
  for (int i = 4; i >= 0; --i) {
    float a = kPi * static_cast<float>(i) / 4.0f;
    ring.emplace_back(std::cos(a) * 0.036f, std::sin(a) * 0.036f);
  }
  b.Extrude(ring, 0.008f, 0, c, {{0, top, front}, kLieFlat});
}

MeshBuilder FoldedTee(const Color& c) {
  MeshBuilder b;
  // The centre sits at half the height, 0.045 / 2, so the fold rests on the origin plane. The
  // other folded bodies do the same.
  b.Box({0.26f, 0.045f, 0.22f}, 0.012f, c, {{0, 0.0225f, 0}});
  CrewNeck(b, palette::Shade(c, 0.82f), 0.046f, -0.105f);
  // Spans 0.044 to 0.047 in height, so it is sunk into the body and shows 0.002 above the top at
  // 0.045. Details here overlap the body like this because faces in the same plane would flicker.
  b.Box({0.24f, 0.003f, 0.008f}, 0, palette::Shade(c, 0.88f), {{0, 0.0455f, 0.04f}});
  return b;
}

MeshBuilder FoldedJeans(const Color& c) {
  MeshBuilder b;
  b.Box({0.32f, 0.06f, 0.2f}, 0.014f, c, {{0, 0.03f, 0}});
  // The waistband lies at the back, +z. It ends at 0.083 + 0.0175 = 0.1005, just past the body's
  // edge at 0.1, and rises 0.001 over its top.
  b.Box({0.32f, 0.014f, 0.035f}, 0, palette::Shade(c, 0.78f), {{0, 0.054f, 0.083f}});
  for (float x : {-0.075f, 0.075f}) b.Box({0.09f, 0.004f, 0.08f}, 0, palette::Shade(c, 0.86f), {{x, 0.061f, 0.0f}});
  b.Box({0.3f, 0.004f, 0.004f}, 0, palette::kThread, {{0, 0.061f, -0.07f}});
  return b;
}

MeshBuilder FoldedJacket(const Color& c) {
  MeshBuilder b;
  b.Box({0.32f, 0.07f, 0.24f}, 0.016f, c, {{0, 0.035f, 0}});
  const Outline lapel = {{0, 0}, {0.07f, 0.0f}, {0.0f, 0.1f}};
  // One triangle serves both lapels: a scale of -1 in x mirrors it about the centre line.
  for (float side : {-1.0f, 1.0f})
    b.Extrude(lapel, 0.008f, 0, palette::Shade(c, 0.75f), {{0, 0.071f, -0.11f}, {90, 0, 0}, {side, 1, 1}});
  for (int i = 0; i < 3; ++i)
    b.Box({0.016f, 0.008f, 0.016f}, 0, palette::kBrass, {{0, 0.074f, -0.02f + 0.05f * static_cast<float>(i)}});
  return b;
}

MeshBuilder FoldedDress(const Color& c) {
  MeshBuilder b;
  b.Box({0.26f, 0.04f, 0.22f}, 0.012f, c, {{0, 0.02f, 0}});
  Color sash = palette::Mix(c, palette::kCream, 0.45f);
  // Slightly larger than the body in width and height, so the sash shows on the sides as well as
  // on top: 0.266 against 0.26 leaves 0.003 at either end.
  b.Box({0.266f, 0.044f, 0.03f}, 0, sash, {{0, 0.021f, -0.02f}});
  const Outline bow = {{0, 0}, {0.045f, 0.022f}, {0.045f, -0.022f}};
  for (float side : {-1.0f, 1.0f}) b.Extrude(bow, 0.01f, 0, sash, {{0, 0.046f, -0.02f}, kLieFlat, {side, 1, 1}});
  return b;
}

// ---- Hung garments (built upright, hook at the origin) ----------------------

MeshBuilder HungTee(const Color& c) {
  const float d = kShoulderDrop;
  // Heights are negative because the garment hangs below the hook. From the neck the points go
  // along the shoulder, round the sleeve and back in to the armpit at x = 0.19, then down to the
  // hem.
  Outline shape = Mirrored({{0, -d - 0.04f},
                            {0.07f, -d},
                            {0.2f, -d - 0.025f},
                            {0.31f, -d - 0.1f},
                            {0.25f, -d - 0.19f},
                            {0.19f, -d - 0.15f},
                            {0.2f, -0.72f}});
  MeshBuilder b = Hanger();
  b.Extrude(shape, 0.03f, 0.008f, c);
  return b;
}

MeshBuilder HungJeans(const Color& c) {
  MeshBuilder b;
  // Jeans have their own hook and a straight bar in place of the shoulder-shaped Hanger().
  const std::array<Vec3, 4> hook = {{{0.0f, -0.05f, 0}, {0.02f, 0.0f, 0}, {0.0f, 0.024f, 0}, {-0.02f, 0.008f, 0}}};
  b.Tube(hook, 0.004f, 3, palette::kCharcoal);
  b.Box({0.44f, 0.02f, 0.02f}, 0, palette::kCharcoal, {{0, -0.055f, 0}});
  // The half outline starts at the crotch, not at the top: down the inner leg, across the hem and
  // up the outside to the waist. The last point (0.2, -0.065) and its mirror image (-0.2, -0.065)
  // form the waist edge.
  Outline legs = Mirrored({{0, -0.34f}, {0.03f, -0.95f}, {0.17f, -0.95f}, {0.21f, -0.28f}, {0.2f, -0.065f}});
  b.Extrude(legs, 0.035f, 0.008f, c);
  b.Box({0.4f, 0.03f, 0.04f}, 0, palette::Shade(c, 0.78f), {{0, -0.08f, 0}});
  return b;
}

MeshBuilder HungJacket(const Color& c) {
  const float d = kShoulderDrop;
  Outline shape = Mirrored({{0, -d - 0.03f},
                            {0.08f, -d},
                            {0.23f, -d - 0.03f},
                            {0.28f, -0.62f},
                            {0.22f, -0.64f},
                            {0.205f, -0.32f},
                            {0.2f, -0.76f}});
  MeshBuilder b = Hanger();
  b.Extrude(shape, 0.045f, 0.01f, c);
  const Outline vee = {{-0.075f, -d}, {0.075f, -d}, {0.0f, -0.34f}};
  // The jacket is 0.045 deep, so its front face is at z = -0.0225. The vee is set at -0.024 to
  // show in front of it.
  b.Extrude(vee, 0.006f, 0, palette::kCream, {{0, 0, -0.024f}});
  return b;
}

MeshBuilder HungDress(const Color& c) {
  Outline shape =
      Mirrored({{0, -0.17f}, {0.06f, -0.08f}, {0.09f, -0.08f}, {0.14f, -0.22f}, {0.11f, -0.38f}, {0.27f, -0.95f}});
  MeshBuilder b = Hanger();
  b.Extrude(shape, 0.025f, 0.007f, c);
  // The waist is narrowest at x = 0.11, that is 0.22 across, and the sash of 0.23 goes round it.
  // The mix of 0.45 is the one in FoldedDress, so both forms of the dress match.
  b.Box({0.23f, 0.035f, 0.03f}, 0, palette::Mix(c, palette::kCream, 0.45f), {{0, -0.37f, 0}});
  return b;
}

// What is known of one kind. A null hung is what marks a kind as no garment, and both IsGarment
// and HungGarment test it.
struct KindInfo {
  std::string_view name;
  MeshBuilder (*model)(const Color&);
  MeshBuilder (*hung)(const Color&);  // garments only
  Vec3 packed;
};

// Rows must stand in the order of ProductKind, since the enum value is the index. A new kind needs
// its enumerator, a row at the same position and a larger array size. With too few rows the last
// ones would be zeroed, and Product would call a null model.
const std::array<KindInfo, 14> kKinds = {{
    {"tshirt", FoldedTee, HungTee, {0.27f, 0.05f, 0.23f}},
    {"jeans", FoldedJeans, HungJeans, {0.33f, 0.075f, 0.25f}},
    {"jacket", FoldedJacket, HungJacket, {0.33f, 0.075f, 0.25f}},
    {"dress", FoldedDress, HungDress, {0.27f, 0.05f, 0.23f}},
    {"trainer", parts::Trainer, nullptr, {0.11f, 0.25f, 0.3f}},
    {"heel", parts::Heel, nullptr, {0.11f, 0.25f, 0.3f}},
    {"boot", parts::Boot, nullptr, {0.11f, 0.25f, 0.3f}},
    {"handbag", parts::Handbag, nullptr, {0.29f, 0.33f, 0.2f}},
    {"backpack", parts::Backpack, nullptr, {0.29f, 0.33f, 0.2f}},
    {"cap", parts::Cap, nullptr, {0.24f, 0.035f, 0.24f}},
    {"hat", parts::Hat, nullptr, {0.24f, 0.035f, 0.24f}},
    {"glasses", parts::Glasses, nullptr, {0.15f, 0.06f, 0.15f}},
    {"belt", parts::Belt, nullptr, {0.12f, 0.04f, 0.12f}},
    {"perfume", parts::Perfume, nullptr, {0.075f, 0.14f, 0.05f}},
}};

// The index is not checked, so kind must be one of the enumerators.
const KindInfo& Info(ProductKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

// Compares the whole name, case included, and turns the row number back into the enum: "hat" is
// found in row 10, which is ProductKind::Hat.
std::optional<ProductKind> KindNamed(std::string_view name) {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].name == name) return static_cast<ProductKind>(i);
  return std::nullopt;
}

bool IsGarment(ProductKind kind) { return Info(kind).hung != nullptr; }

MeshBuilder Product(ProductKind kind, const Color& color) { return Info(kind).model(color); }

MeshBuilder HungGarment(ProductKind kind, const Color& color) {
  const KindInfo& info = Info(kind);
  // A kind without a hung form falls back to its ordinary model, which is not turned for the rail.
  if (!info.hung) return Product(kind, color);
  MeshBuilder upright = info.hung(color);
  MeshBuilder turned;
  // Turning the finished mesh once here lets the hung builders work in plain upright coordinates.
  turned.Append(upright.Data(), {{0, 0, 0}, kToRailSlot});
  return turned;
}

Vec3 PackedSize(ProductKind kind) { return Info(kind).packed; }

}  // namespace content::models
