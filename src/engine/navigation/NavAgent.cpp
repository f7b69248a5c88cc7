/*
 * Passes a component's wishes on to the navigation scene, which owns the crowd that does the
 * walking. The flags kept here decide the top speed and steering that the scene gives the crowd,
 * so they are set before the scene is called. Questions about the path are answered from the
 * crowd's own record, which is null while the agent is off the crowd.
 */
#include "engine/navigation/NavAgent.h"

#include <cstddef>
#include <limits>

#include "engine/navigation/NavScene.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Corners read from the path when measuring what is left of it.
constexpr int kMaxCorners = 64;
// How far from the mesh a destination may lie.
constexpr Vec3 kDestinationExtents{2, 2, 2};

bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavAgent::Enabled() { Scene().AddAgent(*this); }

void NavAgent::Disabled() {
  // Unlike enabling, this copes with a world whose navigation module is absent.
  if (auto* navigation = GetWorld().FindModule<NavigationWorld>()) navigation->scene_->RemoveAgent(*this);
}

bool NavAgent::SetDestination(Vec3 target) {
  NavScene& scene = Scene();
  dtPolyRef ref;
  Vec3 nearest;
  if (!scene.Nearest(target, kDestinationExtents, ref, nearest)) return false;
  // Kept even while the agent is off the crowd, where RequestTarget does nothing; AddAgent and
  // Warp ask again once it is placed.
  destination_ = nearest;
  hasDestination_ = true;
  arrived_ = false;
  scene.RequestTarget(*this);
  return true;
}

void NavAgent::ResetPath() {
  hasDestination_ = arrived_ = false;
  if (index_ < 0) return;
  Scene().Crowd().resetMoveTarget(index_);
  Scene().Halt(*this);
}

bool NavAgent::Warp(Vec3 position) {
  NavScene& scene = Scene();
  // Place takes the agent out of the crowd and adds it anew, which loses its target, hence the
  // request after it.
  if (!scene.Place(*this, position)) return false;
  scene.RequestTarget(*this);
  return true;
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  // Resuming needs no call: the next UpdateAgents hands the crowd the agent's speed again.
  if (stopped) Scene().Halt(*this);
}

float NavAgent::RemainingDistance() const {
  const dtCrowdAgent* agent = Scene().AgentOf(*this);
  if (!hasDestination_ || !agent) return 0;
  if (Pending(agent->targetState)) return std::numeric_limits<float>::infinity();
  const dtPathCorridor& corridor = agent->corridor;
  float corners[kMaxCorners * 3];
  int count = 0;
  Scene().Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                   corners, nullptr, nullptr, &count, kMaxCorners);
  float distance = 0;
  Vec3 from = FromDt(agent->npos);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    Vec3 corner = FromDt(corners + i * 3);
    distance += glm::distance(from, corner);
    from = corner;
  }
  // A path of more than 64 corners is read only that far, and this straight line stands for the
  // rest; it adds 0 when the last corner is the target.
  return distance + glm::distance(from, FromDt(corridor.getTarget()));
}

bool NavAgent::HasPath() const {
  const dtCrowdAgent* agent = Scene().AgentOf(*this);
  return hasDestination_ && agent && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavAgent::PathPending() const {
  const dtCrowdAgent* agent = Scene().AgentOf(*this);
  return hasDestination_ && agent && Pending(agent->targetState);
}

bool NavAgent::IsOnNavMesh() const {
  const dtCrowdAgent* agent = Scene().AgentOf(*this);
  return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

Vec3 NavAgent::Velocity() const {
  const dtCrowdAgent* agent = Scene().AgentOf(*this);
  return agent ? FromDt(agent->vel) : Vec3(0);
}

NavScene& NavAgent::Scene() const { return *GetWorld().GetModule<NavigationWorld>().scene_; }

}  // namespace engine
