// The buildings round the street, each a painted block with a cornice, rows of
// windows (most of them lit at night) and, on the ground floor, a shop of its own.

#include <array>
#include <cmath>
#include <string>

#include "content/ShopPalette.h"
#include "content/ShopStreetParts.h"

namespace content::shop {
using namespace engine;
namespace p = palette;
namespace {

constexpr float kGroundFloor = 3.8f, kStorey = 3.0f;
constexpr float kWindowWidth = 1.1f, kWindowHeight = 1.6f, kWindowSpacing = 2.6f, kSillHeight = 0.85f;
constexpr float kLitShare = 0.7f;                // of the windows that light up at night
constexpr float kBay = 3.2f;                     // the width of a shop window's bay
const Color kReflection = Color::Hex(0x8FA4B4);  // the sky in the top of a shop window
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
  // Faces, not boxes: a street has hundreds of windows, and every vertex is worked out on the main thread.
  s.Face(paint, u, mid, 0.01f, kWindowWidth + 0.16f, kWindowHeight + 0.16f, trim);
  s.Face(pane, u, mid, 0.02f, kWindowWidth, kWindowHeight, lit ? p::kWindowPane : kDarkPane);
  s.Face(paint, u, mid, 0.03f, 0.04f, kWindowHeight, trim);
  s.Face(paint, u, y + kWindowHeight * 0.62f, 0.03f, kWindowWidth, 0.04f, trim);
  paint.Box(s.Size(kWindowWidth + 0.26f, 0.06f, 0.16f), 0, kStone, {s.At(u, y - 0.03f, 0.08f)});
  if (!flowers) return;
  paint.Box(s.Size(kWindowWidth, 0.2f, 0.22f), 0, p::kTeal, {s.At(u, y + 0.08f, 0.2f)});
  for (int i = 0; i < 3; ++i) {
    float along = u - kWindowWidth / 2 + 0.2f + 0.35f * static_cast<float>(i);
    paint.Sphere(0.15f, 4, i % 2 ? p::kCoral : p::kLeaves, {s.At(along, y + 0.24f, 0.2f), {0, 0, 0}, {1, 0.8f, 1}});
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

// What a neighbour shows in a window: a plinth with a few goods on it in its colours.
void Display(MeshBuilder& paint, const Frame& s, float centre, float span, const Color& accent) {
  static constexpr std::array<Color, 5> kGoods = {Color::Hex(0xF2C14E), Color::Hex(0x3D5A98), Color::Hex(0xEE7B5B),
                                                  Color::Hex(0xF4EEE4), Color::Hex(0x8E4A6B)};
  paint.Box(s.Size(span * 0.7f, 0.12f, 0.06f), 0, p::kCream, {s.At(centre, 0.61f, 0.06f)});
  int seed = static_cast<int>(std::abs(centre) * 7.0f);
  for (int i = 0; i < 3; ++i) {
    float u = centre + span * (static_cast<float>(i) - 1) * 0.22f,
          height = 0.3f + 0.25f * static_cast<float>((seed + i) % 3);
    const Color& c = i == 1 ? accent : kGoods[static_cast<size_t>(seed + i) % kGoods.size()];
    paint.Box(s.Size(0.34f, height, 0.05f), 0, c, {s.At(u, 0.67f + height / 2, 0.065f)});
  }
}

// A shop on the ground floor in bays of about three metres between pilasters: a door in the
// first, and in every bay a window that glows at night over a stall riser, under one fascia.
void ShopFront(ShopBuild& b, std::string_view chunk, const Frontage& f, const Frame& s) {
  MeshBuilder& paint = b.world.Into(chunk, *b.materials.painted);
  MeshBuilder& glass = b.world.Into(chunk, *b.materials.shopWindows);
  float width = f.to - f.from, mid = (f.from + f.to) / 2;
  int bays = std::max(1, static_cast<int>(std::lround(width / kBay)));
  float bay = width / static_cast<float>(bays);
  paint.Box(s.Size(width - 0.2f, 0.7f, 0.18f), 0, f.accent, {s.At(mid, 3.35f, 0.09f)});
  paint.Box(s.Size(width - 0.4f, 0.05f, 0.22f), 0, kStone, {s.At(mid, 3.0f, 0.11f)});
  for (int i = 0; i <= bays; ++i)
    paint.Box(s.Size(0.36f, 3.0f, 0.16f), 0, f.trim, {s.At(f.from + bay * static_cast<float>(i), 1.5f, 0.08f)});
  for (int i = 0; i < bays; ++i) {
    float from = f.from + bay * static_cast<float>(i) + 0.18f, to = from + bay - 0.36f;
    if (i == 0 && bays > 1) {
      float door = from + 0.6f;
      paint.Box(s.Size(1.0f, 2.4f, 0.04f), 0, f.trim, {s.At(door, 1.2f, 0.02f)});
      glass.Box(s.Size(0.56f, 1.5f, 0.02f), 0, p::kShopWindow, {s.At(door, 1.35f, 0.045f)});
      from = door + 0.55f;
    }
    float centre = (from + to) / 2, span = to - from;
    paint.Box(s.Size(span, 0.55f, 0.1f), 0, f.trim, {s.At(centre, 0.275f, 0.05f)});
    glass.Box(s.Size(span, 1.65f, 0.04f), 0, p::kShopWindow, {s.At(centre, 1.375f, 0.02f)});
    glass.Box(s.Size(span, 0.55f, 0.04f), 0, kReflection, {s.At(centre, 2.475f, 0.02f)});
    paint.Box(s.Size(span, 0.05f, 0.06f), 0, p::kCharcoal, {s.At(centre, 2.2f, 0.05f)});
    Display(paint, s, centre, span, f.accent);
    if (f.awning) paint.Box(s.Size(span + 0.2f, 0.04f, 1.1f), 0, f.accent, {s.At(centre, 2.78f, 0.55f), Tilt(s, 18)});
  }
}

}  // namespace

void BuildFrontage(ShopBuild& b, const Frontage& f, const Frame& s, std::string_view town) {
  // Each building is a chunk of its own, so that those behind the shop's walls or the view are not drawn.
  Vec3 corner = s.At(f.from, 0, 0);
  std::string chunk =
      std::string(town) + " " + std::to_string(std::lround(corner.x)) + "," + std::to_string(std::lround(corner.z));
  MeshBuilder& paint = b.world.Into(chunk, *b.materials.painted);
  float width = f.to - f.from, mid = (f.from + f.to) / 2;
  paint.Box(s.Size(width, f.top - f.base, f.depth), 0, f.wall, {s.At(mid, (f.base + f.top) / 2, -f.depth / 2)});
  paint.Box(s.Size(width + 0.02f, 0.28f, 0.36f), 0, f.trim, {s.At(mid, f.top - 0.14f, 0.08f)});
  if (f.shopFront) {
    paint.Box(s.Size(width, 0.18f, 0.12f), 0, f.trim, {s.At(mid, kGroundFloor + 0.09f, 0.06f)});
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
