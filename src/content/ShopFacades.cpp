// The buildings round the street, each a painted block with a cornice, rows of
// windows (most of them lit at night) and, on the ground floor, a shop of its own.

#include <cmath>

#include "content/ShopPalette.h"
#include "content/ShopStreetParts.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

constexpr float kGroundFloor = 3.8f, kStorey = 3.0f;
constexpr float kWindowWidth = 1.1f, kWindowHeight = 1.6f, kWindowSpacing = 2.6f, kSillHeight = 0.85f;
constexpr float kLitShare = 0.7f;  // of the windows that light up at night
const Color kStone = Color::Hex(0xE8E1D3);
const Color kDarkPane = Color::Hex(0x4A5868);

// The Euler angles that tip a part's outward side down by `degrees`.
Vec3 Tilt(const Frame& s, float degrees) {
  return s.along.z != 0 ? Vec3(0, 0, -degrees * s.out.x) : Vec3(degrees * s.out.z, 0, 0);
}

bool LitAtNight(float u, float y) {
  float h = std::fmod(std::abs(std::sin(u * 12.9898f + y * 78.233f) * 43758.5453f), 1.0f);
  return h < kLitShare;
}

void Window(ShopBuild& b, std::string_view chunk, const Frame& s, float u, float y, const Color& trim, bool flowers) {
  MeshBuilder& paint = b.world.Into(chunk, *b.materials.painted);
  bool lit = LitAtNight(u, y);
  MeshBuilder& pane = lit ? b.world.Into(chunk, *b.materials.litWindows) : paint;
  float mid = y + kWindowHeight / 2;
  paint.Box(s.Size(kWindowWidth + 0.16f, kWindowHeight + 0.16f, 0.06f), 0, trim, {s.At(u, mid, 0.03f)});
  pane.Box(s.Size(kWindowWidth, kWindowHeight, 0.02f), 0, lit ? p::kWindowPane : kDarkPane, {s.At(u, mid, 0.065f)});
  paint.Box(s.Size(0.04f, kWindowHeight, 0.02f), 0, trim, {s.At(u, mid, 0.08f)});
  paint.Box(s.Size(kWindowWidth, 0.04f, 0.02f), 0, trim, {s.At(u, y + kWindowHeight * 0.62f, 0.08f)});
  paint.Box(s.Size(kWindowWidth + 0.26f, 0.06f, 0.16f), 0.01f, kStone, {s.At(u, y - 0.03f, 0.08f)});
  if (!flowers) return;
  paint.Box(s.Size(kWindowWidth, 0.2f, 0.22f), 0.01f, p::kTeal, {s.At(u, y + 0.08f, 0.2f)});
  for (int i = 0; i < 4; ++i) {
    float along = u - kWindowWidth / 2 + 0.15f + 0.27f * static_cast<float>(i);
    paint.Sphere(0.13f, 6, i % 2 ? p::kCoral : p::kLeaves, {s.At(along, y + 0.24f, 0.2f), {0, 0, 0}, {1, 0.8f, 1}});
  }
}

// Rows of windows from `first` up to below the cornice.
void Windows(ShopBuild& b, std::string_view chunk, const Frontage& f, const Frame& s, float first) {
  float width = f.to - f.from;
  int columns = std::max(1, static_cast<int>(width / kWindowSpacing));
  for (float row = first; row + kSillHeight + kWindowHeight < f.top - 0.35f; row += kStorey)
    for (int c = 0; c < columns; ++c)
      Window(b, chunk, s, f.from + (static_cast<float>(c) + 0.5f) * width / static_cast<float>(columns),
             row + kSillHeight, f.trim, f.flowerBoxes && c % 2 == 0);
}

// Pilasters, a stall riser, a wide window that glows at night, a door and a fascia in the shop's colour.
void ShopFront(ShopBuild& b, std::string_view chunk, const Frontage& f, const Frame& s) {
  MeshBuilder& paint = b.world.Into(chunk, *b.materials.painted);
  MeshBuilder& lit = b.world.Into(chunk, *b.materials.litWindows);
  float width = f.to - f.from, mid = (f.from + f.to) / 2, door = f.from + 1.3f;
  for (float u : {f.from + 0.2f, f.to - 0.2f})
    paint.Box(s.Size(0.4f, kGroundFloor, 0.16f), 0.01f, f.trim, {s.At(u, kGroundFloor / 2, 0.08f)});
  paint.Box(s.Size(width - 0.4f, 0.7f, 0.18f), 0.01f, f.accent, {s.At(mid, 3.35f, 0.09f)});
  paint.Box(s.Size(width - 0.8f, 0.05f, 0.22f), 0, kStone, {s.At(mid, 3.0f, 0.11f)});
  float glassFrom = door + 0.7f, glassTo = f.to - 0.5f;
  lit.Box(s.Size(glassTo - glassFrom, 2.3f, 0.04f), 0, p::kShopWindow, {s.At((glassFrom + glassTo) / 2, 1.65f, 0.02f)});
  paint.Box(s.Size(glassTo - glassFrom, 0.5f, 0.1f), 0.01f, f.trim, {s.At((glassFrom + glassTo) / 2, 0.25f, 0.05f)});
  for (float u = glassFrom; u <= glassTo + 0.01f; u += (glassTo - glassFrom) / 2)
    paint.Box(s.Size(0.06f, 2.3f, 0.06f), 0, p::kCharcoal, {s.At(u, 1.65f, 0.05f)});
  paint.Box(s.Size(1.1f, 2.4f, 0.04f), 0, f.trim, {s.At(door, 1.2f, 0.02f)});
  lit.Box(s.Size(0.5f, 1.4f, 0.02f), 0, p::kShopWindow, {s.At(door, 1.45f, 0.045f)});
  if (!f.awning) return;
  paint.Box(s.Size(glassTo - glassFrom + 0.3f, 0.04f, 1.2f), 0, f.accent,
            {s.At((glassFrom + glassTo) / 2, 2.72f, 0.6f), Tilt(s, 18)});
}

}  // namespace

void BuildFrontage(ShopBuild& b, const Frontage& f, const Frame& s, std::string_view chunk) {
  MeshBuilder& paint = b.world.Into(chunk, *b.materials.painted);
  float width = f.to - f.from, mid = (f.from + f.to) / 2;
  paint.Box(s.Size(width, f.top - f.base, f.depth), 0, f.wall, {s.At(mid, (f.base + f.top) / 2, -f.depth / 2)});
  paint.Box(s.Size(width + 0.02f, 0.28f, 0.36f), 0.02f, f.trim, {s.At(mid, f.top - 0.14f, 0.08f)});
  if (f.shopFront) {
    paint.Box(s.Size(width, 0.18f, 0.12f), 0.01f, f.trim, {s.At(mid, kGroundFloor + 0.09f, 0.06f)});
    ShopFront(b, chunk, f, s);
  }
  Windows(b, chunk, f, s, f.shopFront ? kGroundFloor : f.base);
  if (!f.backWindows) return;
  Frame back{s.At(0, 0, -f.depth), s.along, -s.out};
  Frontage rear = f;
  rear.flowerBoxes = false;
  Windows(b, chunk, rear, back, f.shopFront ? kGroundFloor : f.base);
}

}  // namespace content::shop
