/*
 * Paints the tiling textures pixel by pixel from a hash and smoothed noise, then builds the shop's
 * and the street's materials over them. MakeMaterials paints first, because Surface needs the
 * textures to fill its slots. The painters depend on x and y alone, so the same picture comes out
 * on each run. PaintTexture and FindOrCreate both search the assets by name before they make
 * anything, so a second call returns the same objects; it sets colours and floats again but leaves
 * textures that already fill a slot.
 */
#include "content/ShopMaterials.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ShopPalette.h"

namespace content::shop {
using namespace engine;
namespace {

// Metres that one repeat of a texture covers on the shop's surfaces.
constexpr float kInteriorRepeat = 2.0f;
constexpr float kPavingRepeat = 2.4f;
constexpr float kAsphaltRepeat = 3.0f;
constexpr float kLawnRepeat = 4.0f;
// Tiling rests on this being a multiple of the 16-pixel boards, the 32-pixel slabs and the noise
// cells used with it.
constexpr int kTextureSize = 128;
// Ceilings face the floor, so the ambient lights them with its dim ground colour; the light that
// the lamps and the floor throw back up is given as a brighter tint.
constexpr Color kCeilingBounce{1.22f, 1.2f, 1.16f};

// A repeatable hash of a lattice point, 0 to 1.
float Hash(int x, int y) {
  // The casts make the products wrap as unsigned numbers, where signed ones could overflow. The
  // low 16 bits over 65535 give the result, so both 0 and 1 can occur.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Value noise over cells of `cell` pixels, wrapping every `period` pixels so the texture tiles.
float Noise(int x, int y, int cell, int period) {
  // The period must be a whole multiple of the cell or the pattern breaks at the edge; a cell
  // larger than the period would make this 0 and the modulo below invalid.
  int cells = period / cell;
  float fx = static_cast<float>(x % period) / static_cast<float>(cell),
        fy = static_cast<float>(y % period) / static_cast<float>(cell);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Easing flattens the blend at both ends of a cell, so no crease shows along the lattice: 0.25
  // becomes about 0.156.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // Wrapping the lattice joins the edges. With cells of 8 in 128, x = 127 lies in cell 15, whose
  // right neighbour 16 becomes 0.
  auto at = [cells](int i, int j) { return Hash(i % cells, j % cells); };
  float top = mathf::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
  float bottom = mathf::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return mathf::LerpUnclamped(top, bottom, ty);
}

// Alpha stays as it is. The channels may pass 1 here, and PaintTexture clamps them.
Color Tone(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Oak boards a quarter metre wide, their ends staggered, with a fine grain along them.
Color OakPlank(int x, int y) {
  constexpr int kBoard = 16;
  int board = y / kBoard, shift = Hash(board, 7) > 0.5f ? 64 : 0;
  // The run along the board wraps at the texture's width, so one end seam falls in each board per
  // repeat. Board 1 with no shift has it at x = 91, as 91 + 37 = 128.
  int along = (x + shift + board * 37) % kTextureSize;
  if (y % kBoard == 0 || along == 0) return palette::kOakSeam;
  // Scaling y by 8 squeezes the noise across the board and leaves long streaks along it. The
  // factors must be whole numbers so that the scaled coordinates still wrap with the texture.
  float grain = 0.94f + 0.05f * Noise(x, y * 8, 8, kTextureSize) + 0.03f * Noise(x * 3, y, 4, kTextureSize);
  return Tone(palette::kOak, grain * (0.95f + 0.08f * Hash(board, along / 64)));
}

// Broad, faint clouds: up close a wall shows its trowel marks and never a grid of blocks.
Color Plaster(int x, int y, const Color& base, float depth) {
  // The three weights sum to 1, so the tone stays between 1 - depth and 1: a depth of 0.03 gives
  // 0.97 to 1. The offset keeps the finest layer's lattice off the lines of the broader two.
  return Tone(base, 1 - depth +
                        depth * (0.55f * Noise(x, y, 32, kTextureSize) + 0.3f * Noise(x, y, 16, kTextureSize) +
                                 0.15f * Noise(x + 7, y + 3, 8, kTextureSize)));
}

// Square slabs of 60 cm in a running bond, each a little different.
Color PavingSlab(int x, int y) {
  constexpr int kSlab = 32;
  // Odd rows move by 16 pixels, half a slab. The texture holds four rows, an even number, so the
  // bond carries on across the repeat.
  int row = y / kSlab, shifted = x + (row % 2) * kSlab / 2, column = shifted / kSlab;
  if (y % kSlab == 0 || shifted % kSlab == 0) return palette::kPavingJoint;
  float speckle = 0.96f + 0.04f * Hash(x, y) + 0.03f * Noise(x, y, 8, kTextureSize);
  return Tone(palette::kPaving, speckle * (0.95f + 0.07f * Hash(column, row)));
}

Color Asphalt(int x, int y) {
  return Tone(palette::kAsphalt, 0.9f + 0.12f * Hash(x, y) + 0.08f * Noise(x, y, 16, kTextureSize));
}

// The noise wraps at 64 because MakeMaterials paints this texture, like the lawn, at 64 by 64; the
// two sizes must change together.
Color Stone(int x, int y) { return Tone(palette::kKerb, 0.92f + 0.1f * Hash(x, y) + 0.05f * Noise(x, y, 8, 64)); }

Color Grass(int x, int y) {
  // Mown stripes: 32 of the 64 pixels make 2 m at the lawn's repeat of 4 m.
  float stripe = (x / 32) % 2 ? 1.04f : 0.97f;
  return Tone(palette::kLawn, stripe * (0.9f + 0.1f * Hash(x, y) + 0.08f * Noise(x, y, 8, 64)));
}

Material& FindOrCreate(const std::string& name, ShaderKind kind, BlendMode blend = BlendMode::Opaque) {
  // A material found by name is returned as it is, and the kind and blend asked for are ignored.
  if (auto* m = assets::Find<Material>(name)) return *m;
  return Material::Create(name, kind, blend);
}

// A finish material: textures mapped in world space, a repeat of `repeat` metres.
Material& Surface(const std::string& name, Texture* floor, Texture& wall, float repeat) {
  Material& m = FindOrCreate(name, ShaderKind::Surface);
  // Filling empty slots alone lets a finish chosen since the first build survive another call. A
  // null floor leaves that slot unset, as for "shop/walls".
  if (floor && !m.GetTexture("_FloorTex")) m.SetTexture("_FloorTex", floor);
  if (!m.GetTexture("_WallTex")) m.SetTexture("_WallTex", &wall);
  m.SetFloat("_TexScale", repeat);
  return m;
}

Material& Emissive(const std::string& name, const Color& base, const Color& emission, bool night, bool shop) {
  Material& m = FindOrCreate(name, ShaderKind::Emissive);
  m.SetColor("_Color", base);
  m.SetColor("_EmissionColor", emission);
  m.SetFloat("_NightGlow", night ? 1.0f : 0.0f);
  m.SetFloat("_ShopLight", shop ? 1.0f : 0.0f);
  return m;
}

}  // namespace

Texture& PaintTexture(std::string_view name, int width, int height, const std::function<Color(int, int)>& colorAt,
                      TextureFilter filter, TextureWrap wrap) {
  // The name decides: when it exists, the size, colours, filter and wrap passed in have no effect.
  if (auto* t = assets::Find<Texture>(name)) return *t;
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color c = colorAt(x, y);
      // Clamping comes before the cast, since a tone above 1 would not fit a byte; 0.5 rounds to
      // 128.
      for (float v : {c.r, c.g, c.b, c.a})
        rgba.push_back(static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)));
    }
  auto& t = assets::Store().Create<Texture>(std::string(name));
  t.SetPixels(width, height, rgba, filter, wrap);
  return t;
}

Texture& GlowTexture() {
  constexpr int kSize = 64;
  return PaintTexture(
      "shop/glow", kSize, kSize,
      [](int x, int y) {
        // Half a pixel is added to sample pixel centres, so the disc is symmetric: columns 0 and
        // 63 map to about -0.984 and 0.984.
        Vec2 d = (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / (kSize / 2.0f) - 1.0f;
        // The corners lie beyond a radius of 1 and would go negative, and squaring would make them
        // visible again without the clamp. Halfway out, alpha is 0.25.
        float fall = mathf::Clamp01(1 - glm::length(d));
        return Color(1, 0.92f, 0.78f, fall * fall);
      },
      TextureFilter::Linear, TextureWrap::Clamp);
}

ShopMaterials MakeMaterials() {
  Texture& oak = PaintTexture(kFirstFloorTexture, kTextureSize, kTextureSize, OakPlank);
  Texture& plaster = PaintTexture(kFirstWallTexture, kTextureSize, kTextureSize,
                                  [](int x, int y) { return Plaster(x, y, palette::kWall, 0.03f); });
  Texture& paving = PaintTexture("shop/paving", kTextureSize, kTextureSize, PavingSlab);
  Texture& stone = PaintTexture("shop/stone", 64, 64, Stone);
  Texture& asphalt = PaintTexture("shop/asphalt", kTextureSize, kTextureSize, Asphalt);
  Texture& grass = PaintTexture("shop/lawn", 64, 64, Grass);
  ShopMaterials m{};
  m.floorAndWalls = &Surface("shop/floor and walls", &oak, plaster, kInteriorRepeat);
  m.walls = &Surface("shop/walls", nullptr, plaster, kInteriorRepeat);
  m.ceiling = &FindOrCreate("shop/ceiling", ShaderKind::LitColor);
  m.ceiling->SetColor("_Color", kCeilingBounce);
  m.paving = &Surface("shop/paving", &paving, stone, kPavingRepeat);
  m.asphalt = &Surface("shop/asphalt", &asphalt, stone, kAsphaltRepeat);
  m.lawn = &Surface("shop/lawn", &grass, stone, kLawnRepeat);
  m.painted = &FindOrCreate("shop/painted", ShaderKind::LitColor);
  m.glass = &FindOrCreate("shop/glass", ShaderKind::LitColor, BlendMode::Transparent);
  m.glass->SetColor("_Color", palette::kGlass);
  m.glass->SetDoubleSided(true);
  m.shopLamps = &Emissive("shop/lamps", Color::White(), palette::kLampGlow, false, true);
  m.litWindows = &Emissive("shop/lit windows", Color::White(), palette::kWindowGlow, true, false);
  m.shopWindows = &Emissive("shop/shop windows", Color::White(), palette::kShopWindowGlow, true, false);
  m.streetLamps = &Emissive("shop/street lamps", Color::White(), palette::kStreetLampGlow, true, false);
  m.signLights = &Emissive("shop/sign lights", Color::White(), palette::kSignGlow, false, false);
  m.sky = &FindOrCreate("shop/sky", ShaderKind::Sky);
  return m;
}

}  // namespace content::shop
