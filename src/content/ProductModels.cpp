#include "content/ProductModels.h"

#include <array>
#include <ranges>
#include <vector>

#include "content/ModelPalette.h"

namespace content::models {
namespace {
using namespace engine;

// A garment hangs from its hanger: the hook sits on the rail at the origin.
constexpr float kShoulderDrop = 0.1f;
// Shoes are modelled toe first along +x of their side outline and turned to face -z.
const Placement kSideOn{{0, 0, 0}, {0, 90, 0}};
// Flat parts modelled in the xy plane are laid down onto the xz plane.
constexpr Vec3 kLieFlat{90, 0, 0};
// The hung form is built upright and turned so that the rail's (90, 90, 0) stands it up again.
constexpr Vec3 kToRailSlot{-90, 0, 0};

using Outline = std::vector<Vec2>;

// The right half of a symmetric outline, from the top centre down, mirrored into a whole ring.
Outline Mirrored(const Outline& right) {
  Outline ring = right;
  for (const auto& corner : right | std::views::reverse)
    if (corner.x > 0) ring.emplace_back(-corner.x, corner.y);
  return ring;
}

MeshBuilder Hanger() {
  MeshBuilder b;
  const std::array<Vec3, 4> hook = {{{0.02f, -0.035f, 0}, {0.022f, 0.0f, 0}, {0.0f, 0.024f, 0}, {-0.02f, 0.008f, 0}}};
  const std::array<Vec3, 4> arms = {{{0, -0.04f, 0}, {0.2f, -0.11f, 0}, {-0.2f, -0.11f, 0}, {0, -0.04f, 0}}};
  b.Tube(hook, 0.004f, 3, palette::kCharcoal);
  b.Tube(arms, 0.007f, 3, palette::kOak, {}, false);
  return b;
}

// ---- Folded garments -------------------------------------------------------

// A crew neck: a half ring lying on top of the fold, its flat side along the front edge.
void CrewNeck(MeshBuilder& b, const Color& c, float top, float front) {
  Outline ring;
  for (int i = 0; i <= 4; ++i) {
    float a = kPi * static_cast<float>(i) / 4.0f;
    ring.emplace_back(std::cos(a) * 0.052f, std::sin(a) * 0.052f);
  }
  for (int i = 4; i >= 0; --i) {
    float a = kPi * static_cast<float>(i) / 4.0f;
    ring.emplace_back(std::cos(a) * 0.036f, std::sin(a) * 0.036f);
  }
  b.Extrude(ring, 0.008f, 0, c, {{0, top, front}, kLieFlat});
}

MeshBuilder FoldedTee(const Color& c) {
  MeshBuilder b;
  b.Box({0.26f, 0.045f, 0.22f}, 0.012f, c, {{0, 0.0225f, 0}});
  CrewNeck(b, palette::Shade(c, 0.82f), 0.046f, -0.105f);
  b.Box({0.24f, 0.003f, 0.008f}, 0, palette::Shade(c, 0.88f), {{0, 0.0455f, 0.04f}});
  return b;
}

MeshBuilder FoldedJeans(const Color& c) {
  MeshBuilder b;
  b.Box({0.32f, 0.06f, 0.2f}, 0.014f, c, {{0, 0.03f, 0}});
  b.Box({0.32f, 0.014f, 0.035f}, 0, palette::Shade(c, 0.78f), {{0, 0.054f, 0.083f}});
  for (float x : {-0.075f, 0.075f}) b.Box({0.09f, 0.004f, 0.08f}, 0, palette::Shade(c, 0.86f), {{x, 0.061f, 0.0f}});
  b.Box({0.3f, 0.004f, 0.004f}, 0, palette::kThread, {{0, 0.061f, -0.07f}});
  return b;
}

MeshBuilder FoldedJacket(const Color& c) {
  MeshBuilder b;
  b.Box({0.32f, 0.07f, 0.24f}, 0.016f, c, {{0, 0.035f, 0}});
  const Outline lapel = {{0, 0}, {0.07f, 0.0f}, {0.0f, 0.1f}};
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
  b.Box({0.266f, 0.044f, 0.03f}, 0, sash, {{0, 0.021f, -0.02f}});
  const Outline bow = {{0, 0}, {0.045f, 0.022f}, {0.045f, -0.022f}};
  for (float side : {-1.0f, 1.0f}) b.Extrude(bow, 0.01f, 0, sash, {{0, 0.046f, -0.02f}, kLieFlat, {side, 1, 1}});
  return b;
}

// ---- Hung garments (built upright, hook at the origin) ----------------------

MeshBuilder HungTee(const Color& c) {
  const float d = kShoulderDrop;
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
  const std::array<Vec3, 4> hook = {{{0.0f, -0.05f, 0}, {0.02f, 0.0f, 0}, {0.0f, 0.024f, 0}, {-0.02f, 0.008f, 0}}};
  b.Tube(hook, 0.004f, 3, palette::kCharcoal);
  b.Box({0.44f, 0.02f, 0.02f}, 0, palette::kCharcoal, {{0, -0.055f, 0}});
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
  b.Extrude(vee, 0.006f, 0, palette::kCream, {{0, 0, -0.024f}});
  return b;
}

MeshBuilder HungDress(const Color& c) {
  Outline shape =
      Mirrored({{0, -0.17f}, {0.06f, -0.08f}, {0.09f, -0.08f}, {0.14f, -0.22f}, {0.11f, -0.38f}, {0.27f, -0.95f}});
  MeshBuilder b = Hanger();
  b.Extrude(shape, 0.025f, 0.007f, c);
  b.Box({0.23f, 0.035f, 0.03f}, 0, palette::Mix(c, palette::kCream, 0.45f), {{0, -0.37f, 0}});
  return b;
}

// ---- Shoes (side outline toe along +x, turned to face -z) --------------------

MeshBuilder Trainer(const Color& c) {
  const Outline upper = {{-0.135f, 0.02f}, {-0.132f, 0.105f}, {-0.075f, 0.092f}, {-0.02f, 0.115f},
                         {0.085f, 0.066f}, {0.13f, 0.042f},   {0.148f, 0.02f}};
  const Outline stripe = {{-0.1f, 0.03f}, {-0.06f, 0.03f}, {0.04f, 0.085f}, {0.0f, 0.09f}};
  bool light = c.r + c.g + c.b > 2.4f;
  Color accent = light ? palette::kTeal : palette::kCream;
  MeshBuilder b;
  b.Box({0.104f, 0.026f, 0.3f}, 0.008f, light ? palette::kGum : palette::kCream, {{0, 0.013f, 0}});
  b.Extrude(upper, 0.094f, 0.012f, c, kSideOn);
  b.Extrude(stripe, 0.098f, 0, accent, kSideOn);
  b.Box({0.05f, 0.012f, 0.07f}, 0, palette::kCharcoal, {{0, 0.097f, 0.085f}, {-12, 0, 0}});
  b.Box({0.03f, 0.05f, 0.012f}, 0, accent, {{0, 0.09f, 0.135f}});
  return b;
}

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
  b.Box({0.09f, 0.03f, 0.07f}, 0, palette::Shade(c, 0.55f), {{0, 0.025f, 0.09f}});
  b.Extrude(body, 0.1f, 0.012f, c, kSideOn);
  b.Box({0.03f, 0.04f, 0.012f}, 0, palette::Shade(c, 0.7f), {{0, 0.255f, 0.1f}});
  return b;
}

// ---- Bags (all reach up to the hook height of a bag wall) --------------------

MeshBuilder Handbag(const Color& c) {
  const Outline body = {{-0.14f, 0}, {0.14f, 0}, {0.11f, 0.2f}, {-0.11f, 0.2f}};
  const Outline flap = {{-0.11f, 0.2f}, {0.11f, 0.2f}, {0.115f, 0.12f}, {0.0f, 0.09f}, {-0.115f, 0.12f}};
  const std::array<Vec3, 5> handle = {
      {{-0.07f, 0.19f, 0}, {-0.06f, 0.28f, 0}, {0, 0.31f, 0}, {0.06f, 0.28f, 0}, {0.07f, 0.19f, 0}}};
  MeshBuilder b;
  b.Extrude(body, 0.11f, 0.015f, c);
  b.Extrude(flap, 0.006f, 0, palette::Shade(c, 0.8f), {{0, 0, -0.058f}});
  b.Box({0.024f, 0.02f, 0.01f}, 0, palette::kBrass, {{0, 0.1f, -0.062f}});
  b.Tube(handle, 0.008f, 5, palette::Shade(c, 0.7f));
  return b;
}

MeshBuilder Backpack(const Color& c) {
  const std::array<Vec3, 3> loop = {{{-0.03f, 0.295f, 0.02f}, {0, 0.32f, 0.02f}, {0.03f, 0.295f, 0.02f}}};
  MeshBuilder b;
  b.Box({0.26f, 0.3f, 0.14f}, 0.05f, c, {{0, 0.15f, 0}});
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
  b.Extrude(brim, 0.008f, 0, palette::Shade(c, 0.85f), {{0, 0.006f, -0.07f}, kLieFlat});
  b.Box({0.016f, 0.01f, 0.016f}, 0, palette::Shade(c, 0.7f), {{0, 0.1f, 0}});
  return b;
}

MeshBuilder Hat(const Color& c) {
  const std::array<Vec2, 6> shape = {
      {{0.115f, 0.0f}, {0.115f, 0.008f}, {0.075f, 0.016f}, {0.07f, 0.09f}, {0.055f, 0.11f}, {0.0f, 0.112f}}};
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
      float a = kPi * (0.125f + 0.25f * static_cast<float>(i));
      o.emplace_back(std::cos(a) * r * 1.15f, std::sin(a) * r);
    }
    return o;
  };
  MeshBuilder b;
  Color glass = palette::Mix(Color::Hex(0x1A1D22), c, 0.2f);
  for (float x : {-0.036f, 0.036f}) {
    b.Extrude(lens(0.026f), 0.004f, 0, c, {{x, 0.028f, 0.002f}});
    b.Extrude(lens(0.021f), 0.004f, 0, glass, {{x, 0.028f, -0.001f}});
  }
  b.Box({0.02f, 0.006f, 0.005f}, 0, c, {{0, 0.042f, 0}});
  for (float x : {-0.068f, 0.068f}) b.Box({0.005f, 0.006f, 0.12f}, 0, c, {{x, 0.042f, 0.06f}});
  return b;
}

MeshBuilder Belt(const Color& c) {
  const std::array<Vec2, 5> roll = {{{0.025f, 0}, {0.055f, 0}, {0.055f, 0.035f}, {0.025f, 0.035f}, {0.025f, 0}}};
  MeshBuilder b;
  b.Lathe(roll, 10, c, {}, false, false);
  b.Box({0.034f, 0.03f, 0.01f}, 0, palette::kBrass, {{0, 0.0175f, -0.058f}});
  b.Box({0.012f, 0.018f, 0.012f}, 0, palette::Shade(c, 0.6f), {{0, 0.0175f, -0.058f}});
  return b;
}

MeshBuilder Perfume(const Color& c) {
  const std::array<Vec2, 2> neck = {{{0.012f, 0.085f}, {0.012f, 0.1f}}};
  MeshBuilder b;
  b.Box({0.07f, 0.085f, 0.04f}, 0.01f, c, {{0, 0.0425f, 0}});
  b.Lathe(neck, 8, palette::kBrass, {}, false, false);
  b.Box({0.034f, 0.034f, 0.034f}, 0.006f, palette::kCharcoal, {{0, 0.117f, 0}});
  b.Box({0.045f, 0.03f, 0.002f}, 0, palette::kCream, {{0, 0.045f, -0.0205f}});
  return b;
}

struct KindInfo {
  std::string_view name;
  MeshBuilder (*model)(const Color&);
  MeshBuilder (*hung)(const Color&);  // garments only
  Vec3 packed;
};

const std::array<KindInfo, 14> kKinds = {{
    {"tshirt", FoldedTee, HungTee, {0.27f, 0.05f, 0.23f}},
    {"jeans", FoldedJeans, HungJeans, {0.33f, 0.075f, 0.25f}},
    {"jacket", FoldedJacket, HungJacket, {0.33f, 0.075f, 0.25f}},
    {"dress", FoldedDress, HungDress, {0.27f, 0.05f, 0.23f}},
    {"trainer", Trainer, nullptr, {0.11f, 0.25f, 0.3f}},
    {"heel", Heel, nullptr, {0.11f, 0.25f, 0.3f}},
    {"boot", Boot, nullptr, {0.11f, 0.25f, 0.3f}},
    {"handbag", Handbag, nullptr, {0.29f, 0.33f, 0.2f}},
    {"backpack", Backpack, nullptr, {0.29f, 0.33f, 0.2f}},
    {"cap", Cap, nullptr, {0.24f, 0.035f, 0.24f}},
    {"hat", Hat, nullptr, {0.24f, 0.035f, 0.24f}},
    {"glasses", Glasses, nullptr, {0.15f, 0.06f, 0.15f}},
    {"belt", Belt, nullptr, {0.12f, 0.04f, 0.12f}},
    {"perfume", Perfume, nullptr, {0.075f, 0.14f, 0.05f}},
}};

const KindInfo& Info(ProductKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

std::optional<ProductKind> KindNamed(std::string_view name) {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].name == name) return static_cast<ProductKind>(i);
  return std::nullopt;
}

bool IsGarment(ProductKind kind) { return Info(kind).hung != nullptr; }

MeshBuilder Product(ProductKind kind, const Color& color) { return Info(kind).model(color); }

MeshBuilder HungGarment(ProductKind kind, const Color& color) {
  const KindInfo& info = Info(kind);
  if (!info.hung) return Product(kind, color);
  MeshBuilder upright = info.hung(color);
  MeshBuilder turned;
  turned.Append(upright.Data(), {{0, 0, 0}, kToRailSlot});
  return turned;
}

Vec3 PackedSize(ProductKind kind) { return Info(kind).packed; }

}  // namespace content::models
