/*
 * Answers point and path queries in world space and drives the tile rebuilds and the crowd once a
 * frame. A path query snaps both ends to the mesh, converts them to mesh space for Detour and
 * converts the corners back on the way out. The mesh query, its filter and the agents are reached
 * through NavScene, and Install adds the module to a world and hooks Update into the frame.
 */
#include "engine/navigation/NavigationWorld.h"

#include <cstddef>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavScene.h"

namespace engine {
namespace {

// How far from the mesh the ends of a path may lie.
constexpr Vec3 kPathEndExtents{2, 2, 2};
// A longer corridor comes back cut to its first 256 polygons; CalculatePath then reports it as
// Partial, because the last one is not the target's.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxPathCorners = 256;

// The corners of the straight path through a corridor of polygons.
void Straighten(const NavScene& scene, Vec3 from, Vec3 to, std::span<const dtPolyRef> polys, NavPath& path) {
  float corners[kMaxPathCorners * 3];
  int count = 0;
  scene.Query().findStraightPath(ToDt(from), ToDt(to), polys.data(), static_cast<int>(polys.size()), corners, nullptr,
                                 nullptr, &count, kMaxPathCorners);
  for (std::ptrdiff_t i = 0; i < count; ++i) path.corners.push_back(scene.ToWorld(FromDt(corners + i * 3)));
}

}  // namespace

NavigationWorld::NavigationWorld(World& world, const NavMeshSettings& settings)
    : world_(world), scene_(std::make_unique<NavScene>(world, settings)) {}

// Defined here, where NavScene is a complete type, because the unique_ptr has to delete it.
NavigationWorld::~NavigationWorld() = default;

const NavMeshSettings& NavigationWorld::Settings() const { return scene_->Settings(); }

// An infinite clock puts the waiting tiles past their ready times, so none is held back by
// settleSeconds.
void NavigationWorld::BuildNow() { scene_->Rebuild(std::numeric_limits<double>::infinity(), -1); }

int NavigationWorld::PendingTiles() const { return scene_->PendingTiles(); }

const NavBuildStats& NavigationWorld::LastBuild() const { return scene_->LastBuild(); }

void NavigationWorld::Update(float deltaTime) {
  // Tiles come before agents, so that the crowd moves over the mesh as rebuilt in this frame.
  scene_->Rebuild(world_.GetTime().time, scene_->Settings().tilesPerFrame);
  scene_->UpdateAgents(deltaTime);
}

std::optional<NavMeshHit> NavigationWorld::SamplePosition(Vec3 position, float maxDistance) const {
  dtPolyRef ref;
  Vec3 nearest;
  if (maxDistance <= 0 || !scene_->Nearest(position, Vec3(maxDistance), ref, nearest)) return std::nullopt;
  float distance = glm::distance(position, nearest);
  // The search covers a box, whose corners lie farther out than maxDistance. With a limit of 1, a
  // point 0.9 away along both x and z is inside the box but 1.27 away, and is refused here.
  if (distance > maxDistance) return std::nullopt;
  return NavMeshHit{nearest, distance};
}

bool NavigationWorld::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
  path.corners.clear();
  path.status = NavPathStatus::Invalid;
  dtPolyRef start, end;
  Vec3 startPoint, endPoint;
  if (!scene_->Nearest(from, kPathEndExtents, start, startPoint) ||
      !scene_->Nearest(to, kPathEndExtents, end, endPoint))
    return false;
  // Nearest answers in world space, while findPath and Straighten take mesh space.
  startPoint = scene_->ToMesh(startPoint);
  endPoint = scene_->ToMesh(endPoint);
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  const dtNavMeshQuery& query = scene_->Query();
  if (dtStatusFailed(query.findPath(start, end, ToDt(startPoint), ToDt(endPoint), &scene_->Filter(), polys, &count,
                                    kMaxPathPolys)) ||
      count == 0)
    return false;
  path.status = polys[count - 1] == end ? NavPathStatus::Complete : NavPathStatus::Partial;
  // A path that stops short ends at the point of its last polygon nearest the target.
  if (path.status == NavPathStatus::Partial) {
    float point[3];
    query.closestPointOnPoly(polys[count - 1], ToDt(endPoint), point, nullptr);
    endPoint = FromDt(point);
  }
  Straighten(*scene_, startPoint, endPoint, std::span(polys, static_cast<size_t>(count)), path);
  return true;
}

namespace navigation {

NavigationWorld& Install(World& world, const NavMeshSettings& settings) {
  NavigationWorld& navigation = world.AddModule(std::make_unique<NavigationWorld>(world, settings));
  // The system holds both by reference, so it must not run once either is gone.
  world.SetSystem<loop::UpdateNavigation>([&world, &navigation] { navigation.Update(world.GetTime().deltaTime); });
  types::Register<NavAgent>();
  types::Register<NavObstacle>();
  return navigation;
}

NavigationWorld& Get() { return World::Current().GetModule<NavigationWorld>(); }

}  // namespace navigation
}  // namespace engine
