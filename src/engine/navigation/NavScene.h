#pragma once
// Private to the navigation folder: Detour's side of the navigation world (the
// tiled mesh, its query and the crowd), the agents and obstacles, and the tile
// rebuilds. Only the folder's own .cpp files include this header.

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/NavSources.h"

namespace engine {

class NavAgent;
class World;

class NavScene {
 public:
  NavScene(World& world, const NavMeshSettings& settings);
  ~NavScene();
  NavScene(const NavScene&) = delete;
  NavScene& operator=(const NavScene&) = delete;

  const NavMeshSettings& Settings() const { return settings_; }
  const dtNavMeshQuery& Query() const { return *query_; }
  const dtQueryFilter& Filter() const { return filter_; }
  dtCrowd& Crowd() { return *crowd_; }
  // The mesh point nearest `position` within a box of half size `extents` (both in world space).
  bool Nearest(Vec3 position, Vec3 extents, dtPolyRef& ref, Vec3& nearest) const;
  // Recast's voxels put the mesh one cell above a flat floor; these take the cell off and on again.
  Vec3 ToWorld(Vec3 meshPoint) const { return meshPoint - Vec3(0, settings_.cellHeight, 0); }
  Vec3 ToMesh(Vec3 worldPoint) const { return worldPoint + Vec3(0, settings_.cellHeight, 0); }

  void AddObstacle(NavObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    ++obstaclesChanged_;
  }
  void RemoveObstacle(NavObstacle& obstacle);
  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  // Puts an agent on the mesh at the point nearest `position`; false when none is near.
  bool Place(NavAgent& agent, Vec3 position);
  // Asks the crowd to walk the agent to its destination (once it stands on the mesh).
  void RequestTarget(NavAgent& agent);
  void Halt(NavAgent& agent);
  // The crowd's record of an agent; null while it is off the crowd.
  const dtCrowdAgent* AgentOf(const NavAgent& agent) const;

  // Compares the sources with the mesh, then rebuilds up to `limit` tiles whose time has come (all if negative).
  void Rebuild(double now, int limit);
  int PendingTiles() const { return static_cast<int>(sources_.Waiting().size()); }
  const NavBuildStats& LastBuild() const { return lastBuild_; }
  // Steers, moves and turns the agents, and sets their nodes where they went.
  void UpdateAgents(float deltaTime);

 private:
  void ReplaceTile(int x, int z, std::vector<unsigned char> data);
  dtCrowdAgentParams Parameters(const NavAgent& agent) const;
  void Follow(NavAgent& agent, float deltaTime);

  World& world_;
  NavMeshSettings settings_;
  NavSources sources_;
  NavTileInput input_;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  dtQueryFilter filter_;
  std::vector<NavAgent*> agents_;  // by crowd index
  std::vector<NavObstacle*> obstacles_;
  // What the last full comparison of the sources saw: the counts of changes to the
  // colliders, to layers and to the obstacles. While they stay, only moves are looked at.
  std::array<uint64_t, 3> polledChanges_{};
  bool polled_ = false;
  uint64_t obstaclesChanged_ = 0;
  NavBuildStats lastBuild_;
};

inline const float* ToDt(const Vec3& v) { return &v.x; }
inline Vec3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace engine
