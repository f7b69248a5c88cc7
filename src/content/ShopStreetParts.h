#pragma once
// Private to the shop's builders: the frontages of the buildings round the street,
// each laid out along one side of it.

#include <string_view>

#include "content/ShopBuild.h"

namespace content::shop {

// A side of the street: where a facade's line starts, the way along it, and the way out of it.
struct Frame {
  engine::Vec3 origin{0};
  engine::Vec3 along{0, 0, 1};
  engine::Vec3 out{1, 0, 0};
  engine::Vec3 At(float u, float y, float v) const { return origin + along * u + out * v + engine::Vec3(0, y, 0); }
  engine::Vec3 Size(float u, float y, float v) const {
    return glm::abs(along * u) + glm::abs(out * v) + engine::Vec3(0, y, 0);
  }
  // A flat face `width` along and `height` up, centred on (u, y) and `v` out, looking out of the
  // frame: two triangles where a box would take twelve.
  void Face(engine::MeshBuilder& mesh, float u, float y, float v, float width, float height,
            const engine::Color& color) const {
    bool alongZ = along.z != 0;
    engine::Vec3 turn = alongZ ? engine::Vec3(0, 0, -90 * out.x) : engine::Vec3(90 * out.z, 0, 0);
    mesh.Plane(alongZ ? engine::Vec2(height, width) : engine::Vec2(width, height), color, {At(u, y, v), turn});
  }
};

inline constexpr float kStreetWidth = 14.5f;  // from the shop front to the facades across the road
inline constexpr float kStreetEnd = 42.0f;    // the buildings that close the street stand at z = ±kStreetEnd
inline const Frame kShopSide{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
inline const Frame kAcross{{kStreetWidth, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
inline const Frame kSouthEnd{{0, 0, -kStreetEnd}, {1, 0, 0}, {0, 0, 1}};
inline const Frame kNorthEnd{{0, 0, kStreetEnd}, {1, 0, 0}, {0, 0, -1}};

// One building's face on the street, from `base` to `top`, `depth` deep behind its line.
struct Frontage {
  float from = 0, to = 0;
  float base = 0, top = 9;
  float depth = 10;
  engine::Color wall = engine::Color::White();
  engine::Color trim = engine::Color::White();
  engine::Color accent = engine::Color::White();  // its shop's fascia and awning
  bool shopFront = true;                          // a shop on the ground floor
  bool awning = false;
  bool flowerBoxes = false;
  bool mansard = false;      // a slate roof with dormers over the top floor
  bool backWindows = false;  // windows on its back too, for the garden to see
};

// Builds the building into a chunk of its own in the static world, named after `town` and where it stands.
void BuildFrontage(ShopBuild& b, const Frontage& f, const Frame& side, std::string_view town);

}  // namespace content::shop
