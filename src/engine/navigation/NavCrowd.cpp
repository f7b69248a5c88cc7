#include <recastnavigation/DetourCommon.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavScene.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Within this of its destination an agent stops steering round the others, so that queues can form.
constexpr float kAvoidanceOffDistance = 1.5f;
// An agent this near its destination has arrived, whatever its stopping distance.
constexpr float kArrivalTolerance = 0.05f;
// An agent that arrived and was pushed farther than this from its spot walks back to it.
constexpr float kPushedAside = 0.1f;
// How far from the mesh an agent may be put or sent.
constexpr Vec3 kPlacementExtents{2, 2, 2};
// Slower than this an agent keeps facing where it faced.
constexpr float kTurningSpeed = 0.1f;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

void Still(dtCrowdAgent& agent) {
  dtVset(agent.vel, 0, 0, 0);
  dtVset(agent.nvel, 0, 0, 0);
  dtVset(agent.dvel, 0, 0, 0);
}

}  // namespace

dtCrowdAgentParams NavScene::Parameters(const NavAgent& agent) const {
  dtCrowdAgentParams params{};
  params.radius = agent.radius_;
  params.height = agent.height_;
  params.maxAcceleration = agent.acceleration_;
  params.maxSpeed = agent.stopped_ || agent.arrived_ ? 0 : agent.speed_;
  params.collisionQueryRange = agent.radius_ * 12;
  params.pathOptimizationRange = agent.radius_ * 30;
  params.separationWeight = 0;  // separation would push a queue apart
  params.updateFlags = kSteering;
  if (agent.hasDestination_ && agent.index_ >= 0) {
    Vec3 at = ToWorld(FromDt(crowd_->getAgent(agent.index_)->npos));
    if (glm::distance(at, agent.destination_) > kAvoidanceOffDistance)
      params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  }
  return params;
}

void NavScene::AddAgent(NavAgent& agent) {
  if (!Place(agent, agent.GetTransform().Position())) return;
  RequestTarget(agent);
}

void NavScene::RemoveAgent(NavAgent& agent) {
  if (agent.index_ < 0) return;
  crowd_->removeAgent(agent.index_);
  agents_[static_cast<size_t>(agent.index_)] = nullptr;
  agent.index_ = -1;
}

bool NavScene::Place(NavAgent& agent, Vec3 position) {
  dtPolyRef ref;
  Vec3 nearest;
  if (!Nearest(position, kPlacementExtents, ref, nearest)) return false;
  RemoveAgent(agent);
  dtCrowdAgentParams params = Parameters(agent);
  Vec3 onMesh = ToMesh(nearest);
  agent.index_ = crowd_->addAgent(ToDt(onMesh), &params);
  if (agent.index_ < 0) {
    log::Warningf("the crowd is full; agent \"{}\" stands still", agent.GetNode().Name());
    return false;
  }
  agents_[static_cast<size_t>(agent.index_)] = &agent;
  agent.GetTransform().SetPosition(nearest);
  return true;
}

void NavScene::RequestTarget(NavAgent& agent) {
  if (agent.index_ < 0 || !agent.hasDestination_) return;
  dtPolyRef ref;
  Vec3 nearest;
  if (!Nearest(agent.destination_, kPlacementExtents, ref, nearest)) return;
  Vec3 onMesh = ToMesh(nearest);
  crowd_->requestMoveTarget(agent.index_, ref, ToDt(onMesh));
}

void NavScene::Halt(NavAgent& agent) {
  if (agent.index_ < 0) return;
  Still(*crowd_->getEditableAgent(agent.index_));
  dtCrowdAgentParams params = Parameters(agent);
  crowd_->updateAgentParameters(agent.index_, &params);
}

const dtCrowdAgent* NavScene::AgentOf(const NavAgent& agent) const {
  return agent.index_ >= 0 ? crowd_->getAgent(agent.index_) : nullptr;
}

void NavScene::UpdateAgents(float deltaTime) {
  for (NavAgent* agent : agents_) {
    if (!agent) continue;
    // An agent whose floor was rebuilt away, or who arrived before the mesh, finds it again.
    if (crowd_->getAgent(agent->index_)->state == DT_CROWDAGENT_STATE_INVALID &&
        Place(*agent, agent->GetTransform().Position()))
      RequestTarget(*agent);
    if (agent->index_ < 0) continue;
    dtCrowdAgentParams params = Parameters(*agent);
    crowd_->updateAgentParameters(agent->index_, &params);
  }
  if (deltaTime <= 0) return;
  crowd_->update(deltaTime, nullptr);
  for (NavAgent* agent : agents_)
    if (agent) Follow(*agent, deltaTime);
}

void NavScene::Follow(NavAgent& agent, float deltaTime) {
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.index_);
  if (crowdAgent.state == DT_CROWDAGENT_STATE_INVALID) return;
  Vec3 at = ToWorld(FromDt(crowdAgent.npos));
  float reach = std::max(agent.stoppingDistance_, kArrivalTolerance);
  float left = glm::distance(FromDt(crowdAgent.npos), FromDt(crowdAgent.targetPos));
  bool valid = crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID && !crowdAgent.partial;
  if (agent.hasDestination_ && !agent.arrived_ && valid && left <= reach) {
    agent.arrived_ = true;
    Halt(agent);
  } else if (agent.arrived_ && left > reach + kPushedAside) {
    agent.arrived_ = false;  // pushed off its spot by a passer-by: it walks back
  }
  Transform& transform = agent.GetTransform();
  transform.SetPosition(at);
  Vec3 heading(crowdAgent.vel[0], 0, crowdAgent.vel[2]);
  if (!agent.updateRotation_ || glm::length(heading) < kTurningSpeed) return;
  transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), agent.angularSpeed_ * deltaTime));
}

}  // namespace engine
