#pragma once
// Walking for the world's agents on Recast and Detour: a tiled navigation mesh
// built from the colliders on walkable layers and carved by obstacles, rebuilt a
// few tiles at a time when obstacles move or floor appears, and a crowd that
// walks the agents over it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {

class NavScene;

// How the mesh is built and kept up to date.
struct NavMeshSettings {
  float cellSize = 0.15f;
  float cellHeight = 0.05f;
  float agentRadius = 0.2f;
  float agentHeight = 1.8f;
  float maxClimb = 0.3f;
  float maxSlope = 45;  // degrees
  int tileCells = 32;   // the edge of a tile, in cells
  // The tops of colliders on these layers are floor (triggers never are).
  int32_t walkableLayers = layers::kAll;
  // Colliders on these layers carve the floor under them, as a NavObstacle does.
  int32_t obstacleLayers = 0;
  // At most this many tiles are rebuilt in one frame.
  int tilesPerFrame = 4;
  // A moved obstacle must have stood still this long before its tiles are rebuilt.
  float settleSeconds = 0.25f;
};

struct NavMeshHit {
  Vec3 position{0};  // the point on the mesh
  float distance = 0;
};

enum class NavPathStatus { Complete, Partial, Invalid };

// The corners of a path along the mesh; the caller keeps one and reuses it.
struct NavPath {
  std::vector<Vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;
};

// What the last rebuild of tiles cost on the main thread.
struct NavBuildStats {
  int tiles = 0;
  double milliseconds = 0;
};

class NavigationWorld final : public WorldModule {
 public:
  NavigationWorld(World& world, const NavMeshSettings& settings);
  ~NavigationWorld() override;

  const NavMeshSettings& Settings() const;
  // Builds every tile that waits, at once (start-up, tests); later changes rebuild their tiles a few a frame.
  void BuildNow();
  // Tiles that wait to be rebuilt.
  int PendingTiles() const;
  const NavBuildStats& LastBuild() const;

  // The nearest point of the mesh within `maxDistance` of `position`.
  std::optional<NavMeshHit> SamplePosition(Vec3 position, float maxDistance) const;
  // A path over the mesh from near `from` to near `to`; a partial one ends where the mesh lets it.
  bool CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;

  // Follows moved sources, rebuilds waiting tiles and moves the crowd (the UpdateNavigation system).
  void Update(float deltaTime);

 private:
  friend class NavAgent;
  friend class NavObstacle;
  World& world_;
  std::unique_ptr<NavScene> scene_;
};

namespace navigation {
// Adds navigation to `world` (after physics, whose colliders it reads) and runs it each frame.
NavigationWorld& Install(World& world, const NavMeshSettings& settings = {});
// The current world's navigation; throws InvalidOperationError when it has none.
NavigationWorld& Get();
}  // namespace navigation

}  // namespace engine
