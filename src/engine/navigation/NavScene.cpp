/*
 * Keeps a tiled Detour mesh in step with the world. Rebuild has the sources compared, which puts
 * the tiles they touch on a waiting list, then gathers, builds and swaps in those whose time has
 * come. The query and the crowd work on that same mesh, so a swapped tile is there for them at
 * once.
 */
#include "engine/navigation/NavScene.h"

#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Room for tiles and polygons: 2048 tiles cover far more than a shop, and a tile
// of a furnished room holds well under a thousand polygons.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolysPerTile = 1024;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxAgents = 64;

}  // namespace

NavScene::NavScene(World& world, const NavMeshSettings& settings)
    : world_(world),
      settings_(settings),
      sources_(world, settings_),
      mesh_(dtAllocNavMesh(), dtFreeNavMesh),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      crowd_(dtAllocCrowd(), dtFreeCrowd) {
  dtNavMeshParams params{};
  params.tileWidth = params.tileHeight = NavTileWidth(settings_);
  params.maxTiles = kMaxTiles;
  params.maxPolys = kMaxPolysPerTile;
  // The mesh comes first, since the query and the crowd are set up on it.
  if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes)) ||
      !crowd_->init(kMaxAgents, settings_.agentRadius, mesh_.get()))
    throw InvalidOperationError("the navigation mesh could not be set up");
  agents_.assign(kMaxAgents, nullptr);
}

// Members go in reverse order, so the crowd and the query are freed before the mesh they use.
NavScene::~NavScene() = default;

bool NavScene::Nearest(Vec3 position, Vec3 extents, dtPolyRef& ref, Vec3& nearest) const {
  ref = 0;
  float point[3];
  Vec3 from = ToMesh(position);
  // A search that finds nothing can still succeed and leave the reference 0, hence the second
  // test.
  if (dtStatusFailed(query_->findNearestPoly(ToDt(from), ToDt(extents), &filter_, &ref, point)) || !ref) return false;
  nearest = ToWorld(FromDt(point));
  return true;
}

void NavScene::RemoveObstacle(NavObstacle& obstacle) {
  obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &obstacle), obstacles_.end());
  // Makes the next Rebuild compare all sources, which drops the obstacle and marks the tiles it
  // carved.
  ++obstaclesChanged_;
}

void NavScene::Rebuild(double now, int limit) {
  auto* physics = world_.FindModule<PhysicsWorld>();
  std::span<Collider* const> colliders;
  if (physics) colliders = physics->Colliders();
  std::array<uint64_t, 3> changes{physics ? physics->CollidersChanged() : 0, world_.LayersChanged(), obstaclesChanged_};
  if (polled_ && changes == polledChanges_) {
    sources_.PollMoved(now);
  } else {
    sources_.Poll(colliders, obstacles_, now);
    polledChanges_ = changes;
    polled_ = true;
  }
  auto started = std::chrono::steady_clock::now();
  int built = 0;
  auto& waiting = sources_.Waiting();
  // Tiles not yet due don't use up the limit: with a limit of 2 and five due, two are built and
  // three wait for a later call.
  for (auto it = waiting.begin(); it != waiting.end() && (limit < 0 || built < limit);) {
    if (it->second > now) {
      ++it;
      continue;
    }
    sources_.Gather(it->first, input_);
    ReplaceTile(input_.x, input_.z, BuildNavTile(settings_, input_));
    it = waiting.erase(it);
    ++built;
  }
  if (built == 0) return;
  std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
  lastBuild_ = {built, spent.count()};
}

void NavScene::ReplaceTile(int x, int z, std::vector<unsigned char> data) {
  if (dtTileRef old = mesh_->getTileRefAt(x, z, 0)) mesh_->removeTile(old, nullptr, nullptr);
  if (data.empty()) return;
  // Detour frees the tile's data itself, with its own allocator.
  auto* owned = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
  std::memcpy(owned, data.data(), data.size());
  // On success the mesh owns the copy; on failure it does not, so it is freed here.
  if (dtStatusFailed(mesh_->addTile(owned, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
    dtFree(owned);
}

}  // namespace engine
