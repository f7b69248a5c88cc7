#pragma once
// The materials of the shop and its street, and the textures painted for them. They
// are assets, made on the first build and found again by name on the next.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace content::shop {

struct ShopMaterials {
  // The finishes' two materials: the floor on faces that look up and the wall on the rest,
  // and the wall alone (for walls that stand on no floor of their own, like the fitting room's).
  engine::Material* floorAndWalls;
  engine::Material* walls;
  engine::Material* ceiling;
  engine::Material* painted;  // vertex colours: trim, fittings, hoardings, facades
  engine::Material* glass;
  engine::Material* shopLamps;    // emissive, with the shop's lamps (_Bright)
  engine::Material* litWindows;   // emissive at night (_WinLight): windows round the street
  engine::Material* shopWindows;  // emissive at night, less bright: the neighbours' shop windows
  engine::Material* streetLamps;  // emissive at night: the lamps' glass
  engine::Material* signLights;   // emissive day and night: the station's sign and lights
  engine::Material* paving;       // pavements, kerbs, steps
  engine::Material* asphalt;
  engine::Material* lawn;
  engine::Material* sky;
};

ShopMaterials MakeMaterials();

// Finishes of the catalogue that the shop opens with, under their asset names.
inline constexpr const char* kFirstFloorTexture = "texture/FloorLightOak";
inline constexpr const char* kFirstWallTexture = "texture/WallWarmWhite";
// The soft round glow drawn round the street lamps at night.
engine::Texture& GlowTexture();
// The RGBA bytes, row by row, of width x height pixels whose colour at (x, y) a function gives.
std::vector<uint8_t> PaintPixels(int width, int height, const std::function<engine::Color(int x, int y)>& colorAt);
// A texture of those bytes, made once under its name.
engine::Texture& MakeTexture(std::string_view name, int width, int height, const std::vector<uint8_t>& rgba,
                             engine::TextureFilter filter = engine::TextureFilter::Mipmapped,
                             engine::TextureWrap wrap = engine::TextureWrap::Repeat);
// A texture of width x height pixels whose colour at (x, y) a function gives, made once under its name.
engine::Texture& PaintTexture(std::string_view name, int width, int height,
                              const std::function<engine::Color(int x, int y)>& colorAt,
                              engine::TextureFilter filter = engine::TextureFilter::Mipmapped,
                              engine::TextureWrap wrap = engine::TextureWrap::Repeat);

}  // namespace content::shop
