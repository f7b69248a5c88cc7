#pragma once
// Private to the navigation folder: Recast's build of one tile of the mesh, from
// the walkable triangles and the carving boxes that reach into it.

#include <array>
#include <vector>

#include "engine/navigation/NavigationWorld.h"

namespace engine {

// A volume where no floor may be: a convex footprint on the ground plane and the heights it spans.
struct NavCarve {
  std::array<Vec3, 8> footprint{};  // y ignored
  int corners = 0;
  float minY = 0;
  float maxY = 0;
};

// What one tile is built from; the lists are reused from tile to tile.
struct NavTileInput {
  int x = 0;
  int z = 0;
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // walkable triangles, three indices each
  std::vector<NavCarve> carves;
  float minY = 0;  // the heights the geometry spans
  float maxY = 0;

  void Clear() {
    vertices.clear();
    indices.clear();
    carves.clear();
    minY = maxY = 0;
  }
};

// The Detour data of the tile, empty when the tile holds no floor.
std::vector<unsigned char> BuildNavTile(const NavMeshSettings& settings, const NavTileInput& input);
// The width of a tile and how far beyond it the build reads geometry, in metres.
float NavTileWidth(const NavMeshSettings& settings);
float NavTileBorder(const NavMeshSettings& settings);
// Where tile `index` begins along x or z, in metres.
float NavTileStart(const NavMeshSettings& settings, int index);

}  // namespace engine
