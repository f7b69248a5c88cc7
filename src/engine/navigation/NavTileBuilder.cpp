/*
 * Turns the floor triangles and carving volumes gathered for one tile into the block of bytes that
 * Detour loads. BuildNavTile drives the stages: Configure converts metres into cells and pads the
 * bounds, BuildFloor voxelises, carves and erodes, Recast goes on through regions, contours,
 * polygons and detail heights, and ToDetour packs the result. The stages share the config and the
 * Recast objects handed on, which free themselves on an early return. A tile without floor and a
 * stage that fails both give an empty vector.
 */
#include "engine/navigation/NavTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Recast's usual region and polygon tuning, in cells.
constexpr int kMinRegionCells = 8 * 8;
// Counted in cells, so the size on the ground follows cellSize: at 0.15 m, 400 cells are 9 square
// metres.
constexpr int kMergeRegionCells = 20 * 20;
constexpr float kMaxEdgeLength = 12;  // metres
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6;
constexpr float kDetailMaxErrorCells = 1;
// Poly flags: everything built is plain floor.
constexpr unsigned short kWalkFlag = 1;

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Height and radius round up and climb rounds down, so that whole cells do not let the agent
// through tighter gaps or up higher steps than its real size. With the default settings 1.8 m of
// height becomes 36 cells, 0.3 m of climb 6, and a radius of 0.2 / 0.15 = 1.33 becomes 2.
rcConfig Configure(const NavMeshSettings& s, const NavTileInput& input) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = kMaxSimplificationError;
  cfg.minRegionArea = kMinRegionCells;
  cfg.mergeRegionArea = kMergeRegionCells;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.tileSize = s.tileCells;
  // The padding lets erosion and regions see past the tile's edge, so that neighbouring tiles
  // agree along their seam. By default it is 2 + 3 = 5 cells, which makes the grid 32 + 10 = 42
  // cells wide and adds 0.75 m on each side. NavTileBorder repeats this sum and must change with
  // it.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = s.cellSize * kDetailSampleCells;
  cfg.detailSampleMaxError = s.cellHeight * kDetailMaxErrorCells;
  float border = static_cast<float>(cfg.borderSize) * s.cellSize;
  float min[3] = {NavTileStart(s, input.x) - border, input.minY, NavTileStart(s, input.z) - border};
  float max[3] = {NavTileStart(s, input.x + 1) + border, input.maxY, NavTileStart(s, input.z + 1) + border};
  rcVcopy(cfg.bmin, min);
  rcVcopy(cfg.bmax, max);
  return cfg;
}

// Voxelises the floor and carves the obstacles out of it.
Compact BuildFloor(rcContext& ctx, const rcConfig& cfg, const NavTileInput& input) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  // Recast reads the vertices as one run of floats, so Vec3 must be three packed floats and the
  // list must not be empty; BuildNavTile turns away input without indices first.
  const float* verts = &input.vertices[0].x;
  int vertexCount = static_cast<int>(input.vertices.size());
  int triangleCount = static_cast<int>(input.indices.size() / 3);
  // The areas start as null and the next call marks the triangles within the slope limit. Steeper
  // ones are still rasterised, so they stand in the way without being floor.
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, input.indices.data(), triangleCount,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, vertexCount, input.indices.data(), areas.data(), triangleCount, *solid,
                            cfg.walkableClimb))
    return {};
  // This filter makes floor of low obstacles within climbing height, so it runs before the two
  // that take floor away at ledges and under low ceilings.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  Compact floor(rcAllocCompactHeightfield());
  if (!floor || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *floor)) return {};
  // Carving comes before erosion, so that agents keep their radius from obstacles too.
  for (const NavCarve& carve : input.carves)
    rcMarkConvexPolyArea(&ctx, &carve.footprint[0].x, carve.corners, carve.minY, carve.maxY, RC_NULL_AREA, *floor);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *floor)) return {};
  return floor;
}

std::vector<unsigned char> ToDetour(const NavMeshSettings& s, const rcConfig& cfg, const NavTileInput& input,
                                    rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
  for (int i = 0; i < mesh.npolys; ++i)
    if (mesh.areas[i] == RC_WALKABLE_AREA) mesh.flags[i] = kWalkFlag;
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // Detour takes these three in metres, while the config holds them in cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  // Detour's tile grid has an x and a y, so the engine's z index goes in as y.
  params.tileX = input.x;
  params.tileY = input.z;
  // These bounds are the tile's own: building the contours has already trimmed the border that
  // cfg.bmin and cfg.bmax include.
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  // The block comes from Detour's allocator, so it is copied out and given back with dtFree.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

float NavTileWidth(const NavMeshSettings& settings) {
  return static_cast<float>(settings.tileCells) * settings.cellSize;
}

float NavTileStart(const NavMeshSettings& settings, int index) {
  return static_cast<float>(index) * NavTileWidth(settings);
}

float NavTileBorder(const NavMeshSettings& settings) {
  return (std::ceil(settings.agentRadius / settings.cellSize) + 3) * settings.cellSize;
}

std::vector<unsigned char> BuildNavTile(const NavMeshSettings& settings, const NavTileInput& input) {
  if (input.indices.empty()) return {};
  rcContext ctx(false);
  rcConfig cfg = Configure(settings, input);
  Compact floor = BuildFloor(ctx, cfg, input);
  // Regions grow out of the distance field, so it has to be built first.
  if (!floor || !rcBuildDistanceField(&ctx, *floor) ||
      !rcBuildRegions(&ctx, *floor, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return {};
  Contours contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *floor, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
  if (contours->nconts == 0) return {};
  PolyMesh mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) || mesh->npolys == 0) return {};
  Detail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *floor, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return {};
  return ToDetour(settings, cfg, input, *mesh, *detail);
}

}  // namespace engine
