/*
 * Turns a table of unit cells and grid counts into box geometry on request. BoxDesignOf finds a
 * row by exact name and has Design build it anew for each call. Design works from the inside out:
 * the grid gives the inner size, margins and walls the outer one, and walls, band, label and flaps
 * are placed from that. The front is -z and the box stands on y = 0.
 */
#include <array>

#include "content/BoxDesign.h"
#include "content/ModelPalette.h"

namespace content {
namespace {
using namespace engine;

constexpr float kWall = 0.008f;
constexpr float kFlap = 0.005f;
// Room between the units and the walls.
constexpr float kMargin = 0.02f;
constexpr Color kTape = Color::Hex(0xE3C99A);

// One box model: its family's unit cell and how many cells across, deep and high.
struct BoxShape {
  std::string_view name;
  Vec3 cell;
  // Layers only raise the walls: the design hands on columns and rows, but no layer count.
  int columns, rows, layers;
};

constexpr Vec3 kTee{0.27f, 0.05f, 0.23f}, kJean{0.33f, 0.075f, 0.25f}, kBag{0.29f, 0.33f, 0.2f},
    kShoe{0.11f, 0.25f, 0.3f}, kGlasses{0.15f, 0.06f, 0.15f}, kHat{0.24f, 0.035f, 0.24f},
    kPerfume{0.075f, 0.14f, 0.05f}, kBelt{0.12f, 0.04f, 0.12f};

// A grid may have more cells than the number in its name: boxjean5 has 1 x 2 x 3 = 6. Keep the
// array's count equal to its rows, since BoxNames would list a spare entry with an empty name.
constexpr std::array<BoxShape, 26> kShapes = {{
    {"boxtshirt8", kTee, 2, 2, 2},       {"boxtshirt12", kTee, 2, 2, 3},
    {"boxtshirt16", kTee, 2, 2, 4},      {"boxtshirt24", kTee, 2, 2, 6},
    {"boxjean5", kJean, 1, 2, 3},        {"boxjean10", kJean, 2, 2, 3},
    {"boxjean15", kJean, 2, 2, 4},       {"boxjean20", kJean, 2, 2, 5},
    {"boxBag5", kBag, 2, 3, 1},          {"boxBag10", kBag, 2, 3, 2},
    {"boxBag15", kBag, 3, 3, 2},         {"boxShoe5", kShoe, 4, 2, 1},
    {"boxShoe6", kShoe, 6, 2, 1},        {"boxShoe15", kShoe, 4, 2, 2},
    {"boxShoe20", kShoe, 5, 2, 2},       {"boxglass8", kGlasses, 2, 2, 2},
    {"boxglass16", kGlasses, 2, 2, 4},   {"boxglass24", kGlasses, 3, 2, 4},
    {"boxhat10", kHat, 2, 2, 6},         {"boxhat15", kHat, 2, 2, 8},
    {"boxhat20", kHat, 2, 2, 10},        {"boxBelt12", kBelt, 3, 2, 2},
    {"boxBelt24", kBelt, 3, 2, 4},       {"boxPerfume6", kPerfume, 3, 2, 1},
    {"boxPerfume12", kPerfume, 4, 3, 1}, {"boxPerfume20_24", kPerfume, 6, 4, 1},
}};

// A hat's crown stands above its stacking step.
constexpr float kHatCrown = 0.08f;

// A flap `length` long from its hinge along `along`, `width` across.
MeshBuilder Flap(float width, float length, bool acrossX, bool taped) {
  MeshBuilder b;
  Vec3 size = acrossX ? Vec3(width, kFlap, length) : Vec3(length, kFlap, width);
  Vec3 middle = acrossX ? Vec3(0, 0, length / 2) : Vec3(length / 2, 0, 0);
  b.Box(size, 0, palette::kCardboard, {middle});
  if (taped) b.Box({0.06f, kFlap + 0.002f, length}, 0, kTape, {{0, 0, length / 2}});
  return b;
}

BoxDesign Design(const BoxShape& s) {
  Vec3 inner{s.cell.x * static_cast<float>(s.columns), s.cell.y * static_cast<float>(s.layers),
             s.cell.z * static_cast<float>(s.rows)};
  // Only the hat's cell, 0.035 high, is under the limit; the belt's, at exactly 0.04, is not.
  if (s.cell.y < 0.04f) inner.y += kHatCrown;
  // The height gets one margin and one wall, as there is no wall on top. boxtshirt8: 0.54 x 0.10 x
  // 0.46 inside gives 0.596 x 0.128 x 0.516 outside.
  Vec3 outer = inner + Vec3(2 * (kMargin + kWall), kMargin + kWall, 2 * (kMargin + kWall));
  float w = outer.x, h = outer.y, d = outer.z;
  BoxDesign box;
  box.outer = outer;
  box.cell = s.cell;
  box.columns = s.columns;
  box.rows = s.rows;
  Color side = palette::Shade(palette::kCardboard, 0.94f);
  box.walls.Box({w, kWall, d}, 0, palette::kCardboard, {{0, kWall / 2, 0}});
  for (float z : {-1.0f, 1.0f}) box.walls.Box({w, h, kWall}, 0, palette::kCardboard, {{0, h / 2, z * (d - kWall) / 2}});
  for (float x : {-1.0f, 1.0f}) box.walls.Box({kWall, h, d - 2 * kWall}, 0, side, {{x * (w - kWall) / 2, h / 2, 0}});
  for (float z : {-1.0f, 1.0f})
    box.band.Box({w + 0.004f, 0.05f, kWall + 0.004f}, 0, Color::White(), {{0, h * 0.42f, z * (d - kWall) / 2}});
  for (float x : {-1.0f, 1.0f})
    box.band.Box({kWall + 0.004f, 0.05f, d + 0.004f}, 0, Color::White(), {{x * (w - kWall) / 2, h * 0.42f, 0}});
  float label = std::min(kBoxLabelSize, h * 0.5f);
  // Low boxes scale the label down: 0.128 high gives 0.064, a scale of about 0.46. It sits 3 mm
  // off the front, clear of the band's 2 mm.
  box.label = {{0, h * 0.72f, -d / 2 - 0.003f}, {-90, 0, 0}, {label / kBoxLabelSize, 1, label / kBoxLabelSize}};
  float top = h + kFlap / 2;
  float minor = std::min(w, d) / 2;
  // The first two flaps each cover half the depth and meet in the middle; the other two lie one
  // flap thickness lower, so that the closed pairs do not cut through each other. Each hinge's yaw
  // points its flap inward, so the same pitch opens all four.
  box.flaps = {{{kFlapNames[0], {{0, top, -d / 2}}, Flap(w, d / 2, true, true)},
                {kFlapNames[1], {{0, top, d / 2}, {0, 180, 0}}, Flap(w, d / 2, true, true)},
                {kFlapNames[2], {{-w / 2, top - kFlap, 0}, {0, 90, 0}}, Flap(d, minor, true, false)},
                {kFlapNames[3], {{w / 2, top - kFlap, 0}, {0, -90, 0}}, Flap(d, minor, true, false)}}};
  return box;
}

}  // namespace

std::vector<std::string_view> BoxNames() {
  std::vector<std::string_view> names;
  names.reserve(kShapes.size());
  for (const BoxShape& s : kShapes) names.push_back(s.name);
  return names;
}

std::optional<BoxDesign> BoxDesignOf(std::string_view name) {
  for (const BoxShape& s : kShapes)
    if (s.name == name) return Design(s);
  return std::nullopt;
}

}  // namespace content
