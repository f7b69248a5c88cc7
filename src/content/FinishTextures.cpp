/*
 * Paints the shop's floor and wall patterns pixel by pixel and delivers each as a texture and as
 * the picture on its icon. Painters() maps a finish's name to a function from pixel to colour;
 * FinishTexture looks the name up, has the whole square painted and stores the result in both
 * places. The painters get their variation from Grain, for abrupt changes of tone, and Cloud, for
 * gradual ones. They keep no state, so a pixel's colour depends on nothing but its position.
 */
#include "content/FinishTextures.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/ShopMaterials.h"
#include "engine/ui/Sprite.h"

namespace content {
namespace {
using engine::Color;
using Painter = std::function<Color(int x, int y)>;

// The textures repeat every two metres of the shop, so 128 pixels are a metre.
constexpr int kSize = 256;

// Hashes a position and a seed to a number from 0 to 1, both ends included, and the same input
// gives the same number. The arithmetic is unsigned because the large products have to wrap
// around.
float Grain(int x, int y, uint32_t seed) {
  uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u) ^ (seed * 83492791u);
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// Smooth noise that tiles over the texture, from a lattice of `cells` across.
float Cloud(int x, int y, int cells, uint32_t seed) {
  const float perPixel = static_cast<float>(cells) / kSize;
  float fx = static_cast<float>(x) * perPixel, fy = static_cast<float>(y) * perPixel;
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Easing the fractions flattens the slope at the lattice points, so no creases show between
  // cells: 0.25 becomes 0.156, while 0.5 stays 0.5.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // The wrapped index is what makes the noise tile. With 8 cells, x = 240 gives fx = 7.5 and
  // blends column 7 with 8 % 8 = 0, the column the left edge starts from.
  auto at = [&](int i, int j) { return Grain(i % cells, j % cells, seed); };
  float low = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  float high = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return low + (high - low) * ty;
}

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

Color Terrazzo(int x, int y) {
  static constexpr Color kChips[] = {Color::Hex(0xEE7B5B), Color::Hex(0x1F6F6B), Color::Hex(0x33383D),
                                     Color::Hex(0xD2A877)};
  int cx = x / 5, cy = y / 5;
  float pick = Grain(cx, cy, 3);
  float dx = static_cast<float>(x % 5) - 2 - Grain(cx, cy, 4), dy = static_cast<float>(y % 5) - 2;
  // About three cells in ten hold a chip, and the same draw picks its colour: 0.8 gives 77 % 4 =
  // 1, the second one.
  if (pick > 0.7f && dx * dx + dy * dy < 2.5f) return kChips[static_cast<int>(pick * 97) % 4];
  return Shade(Color::Hex(0xE6E1D8), 0.95f + 0.06f * Cloud(x, y, 8, 1));
}

// Planks laid on the diagonal, turning the other way in each column (a chevron parquet).
Color Herringbone(int x, int y) {
  constexpr int kColumn = 32, kPlank = 16, kLength = 64, kStagger = 20;
  int column = x / kColumn;
  bool even = column % 2 == 0;
  // The added 1024 keeps x - y from going negative, where / and % round toward zero and would
  // break the planks. Being a multiple of both 16 and 64, it doesn't shift the pattern.
  int across = even ? x + y : x - y + 4 * kSize;
  int along = even ? x - y + 4 * kSize : x + y;
  int plank = across / kPlank;
  // At (40, 10), in an odd column, across is 1054, plank 65 and along 50, so end is (50 + 1300) %
  // 64 = 6: wood, not a joint. Sixteen planks shift by 320, five whole lengths, so the joints meet
  // at the repeat.
  int end = (along + plank * kStagger) % kLength;
  if (x % kColumn == 0 || across % kPlank == 0 || end == 0) return Color::Hex(0x8E6842);
  float tone = 0.9f + 0.12f * Grain(plank % (kSize / kPlank), (along + plank * kStagger) / kLength % 8, column % 8);
  return Shade(Color::Hex(0xB98A5A), tone * (0.97f + 0.04f * Cloud(x, y, 32, 7)));
}

Color Tiles(int x, int y, const Color& base, int tile) {
  if (x % tile < 3 || y % tile < 3) return Mix(base, Color::White(), 0.55f);
  return Shade(base, 0.95f + 0.07f * Grain(x / tile, y / tile, 8) + 0.03f * Cloud(x, y, 16, 9));
}

Color Checkerboard(int x, int y) {
  bool dark = ((x / 64) + (y / 64)) % 2 == 0;
  Color base = dark ? Color::Hex(0x33383D) : Color::Hex(0xF3EFE6);
  return Shade(base, 0.96f + 0.05f * Cloud(x, y, 16, 10));
}

Color Concrete(int x, int y) {
  float cloud = 0.6f * Cloud(x, y, 4, 11) + 0.4f * Cloud(x, y, 16, 12);
  return Shade(Color::Hex(0xB7B9B6), 0.9f + 0.14f * cloud + 0.02f * Grain(x, y, 13));
}

Color Rug(int x, int y) {
  int dx = std::abs(x % 64 - 32), dy = std::abs(y % 64 - 32);
  bool diamond = dx + dy >= 20 && dx + dy <= 22;
  Color base = Color::Hex(0xEE7B5B);
  if (diamond) return Mix(base, Color::Hex(0xFFF2E6), 0.7f);
  return Shade(base, (x + y) % 2 ? 0.97f : 1.02f);
}

Color Marble(int x, int y) {
  float vein = std::sin((static_cast<float>(x) / kSize * 2 + 2.2f * Cloud(x, y, 4, 14)) * 6.2831853f * 2);
  // The power thins the veins to lines where the sine crosses zero: a sine of 0.1 leaves 0.28, and
  // one of 0.5 almost nothing.
  float line = std::pow(1 - std::abs(vein), 12.0f);
  return Mix(Color::Hex(0xF2F0EB), Color::Hex(0x9EA3A8), 0.6f * line + 0.05f * Cloud(x, y, 8, 15));
}

Color Plaster(int x, int y, const Color& base) {
  return Shade(base, 0.96f + 0.03f * Cloud(x, y, 8, 16) + 0.02f * Cloud(x, y, 32, 27));
}

Color Panels(int x, int y) {
  Color base = Color::Hex(0x1F6F6B);
  int u = x % 64;
  if (u < 2) return Shade(base, 0.7f);
  if (u < 4) return Shade(base, 1.2f);
  return Shade(base, 0.97f + 0.04f * Cloud(x, y, 8, 17));
}

Color Slats(int x, int y) {
  int u = x % 24;
  if (u < 2 || u > 21) return Color::Hex(0x5B4330);
  return Shade(Color::Hex(0xD2A877), 0.92f + 0.09f * Grain(x / 24, 0, 18) + 0.04f * Cloud(x, y, 16, 19));
}

Color Brick(int x, int y) {
  constexpr int kRow = 24, kLength = 64;
  int row = y / kRow, shifted = x + (row % 2) * kLength / 2;
  if (y % kRow < 3 || shifted % kLength < 3) return Color::Hex(0xCFC7BC);
  return Shade(Color::Hex(0xE8E2DA), 0.95f + 0.06f * Grain(shifted / kLength, row, 20));
}

Color Stripes(int x, int y) {
  Color base = (x / 32) % 2 ? Color::Hex(0xF7C6B5) : Color::Hex(0xFBF1EA);
  return Shade(base, 0.98f + 0.03f * Cloud(x, y, 8, 21));
}

Color Wainscot(int x, int y) {
  Color base = Color::Hex(0x263859);
  int u = x % 128, v = y % 128;
  // Halving the coordinate makes the frame's lines two pixels wide: u / 2 == 8 holds for 16 and
  // 17, and 56 for 112 and 113.
  bool frame = (u / 2 == 8 || u / 2 == 56) && v >= 16 && v <= 113;
  frame = frame || ((v / 2 == 8 || v / 2 == 56) && u >= 16 && u <= 113);
  if (frame) return Shade(base, 1.35f);
  if (v < 2) return Shade(base, 0.75f);
  return Shade(base, 0.97f + 0.04f * Cloud(x, y, 8, 22));
}

Color GoldLeaf(int x, int y) {
  constexpr int kLeaf = 32;
  int sx = x / kLeaf, sy = y / kLeaf;
  if (x % kLeaf == 0 || y % kLeaf == 0) return Color::Hex(0xB8923F);
  return Shade(Color::Hex(0xD9B25F), 0.9f + 0.16f * Grain(sx, sy, 23) + 0.05f * Cloud(x, y, 32, 24));
}

Color Oak(int x, int y) {
  constexpr int kBoard = 32;
  int board = y / kBoard;
  if (y % kBoard < 2 || (x + board * 37) % kSize == 0) return Color::Hex(0xA07A52);
  // The noise runs eight times as fast down the texture as along it, which draws it out into
  // streaks along the board.
  return Shade(Color::Hex(0xD2A877), 0.94f + 0.06f * Grain(board, 1, 25) + 0.04f * Cloud(x, y * 8 % kSize, 16, 26));
}

const std::map<std::string, Painter, std::less<>>& Painters() {
  static const std::map<std::string, Painter, std::less<>> painters = {
      {"FloorLightOak", Oak},
      {"FloorTerrazzo", Terrazzo},
      {"FloorHerringbone", Herringbone},
      {"FloorSageTile", [](int x, int y) { return Tiles(x, y, Color::Hex(0xA9BFA8), 64); }},
      {"FloorCheckerboard", Checkerboard},
      {"FloorPolishedConcrete", Concrete},
      {"FloorCoralRug", Rug},
      {"FloorMarble", Marble},
      {"WallWarmWhite", [](int x, int y) { return Plaster(x, y, Color::Hex(0xF4EEE4)); }},
      {"WallTealPanel", Panels},
      {"WallBlushPlaster", [](int x, int y) { return Plaster(x, y, Color::Hex(0xF1D3CB)); }},
      {"WallOakSlats", Slats},
      {"WallBrick", Brick},
      {"WallStripes", Stripes},
      {"WallNavyWainscot", Wainscot},
      {"WallGoldLeaf", GoldLeaf},
  };
  return painters;
}

}  // namespace

// The name has to match a key of Painters() exactly; an unknown one throws before anything is
// painted. The icon is optional: without the sprite, or without a texture on it, only the finish's
// own texture is made.
engine::Texture& FinishTexture(const std::string& finish) {
  auto painter = Painters().find(finish);
  if (painter == Painters().end()) throw engine::KeyNotFoundError("no painter for the finish " + finish);
  std::vector<uint8_t> pixels = shop::PaintPixels(kSize, kSize, painter->second);
  if (auto* icon = engine::assets::Find<engine::Sprite>("icon/" + finish))
    if (engine::Texture* picture = icon->GetTexture()) {
      // The icon is opaque whatever the finish's own alpha.
      std::vector<uint8_t> opaque = pixels;
      for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
      picture->SetPixels(kSize, kSize, opaque);
    }
  return shop::MakeTexture("texture/" + finish, kSize, kSize, pixels);
}

}  // namespace content
