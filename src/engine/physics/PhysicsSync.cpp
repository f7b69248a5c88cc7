#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Below this a child's pose or a node's scale counts as unchanged.
constexpr float kPoseTolerance = 1e-6f;

bool SameScale(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(kPoseTolerance))); }

bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < kPoseTolerance * kPoseTolerance &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < kPoseTolerance;
}

}  // namespace

void PhysicsScene::CollectMoved() {
  movedBodies_.clear();
  movedAlone_.clear();
  watch_.Take(moved_);
  for (Transform* transform : moved_) {
    // Components on their way out still take part until they are removed.
    for (const auto& component : transform->GetNode().Components()) {
      if (auto* body = dynamic_cast<Rigidbody*>(component.get())) {
        if (body->state_) movedBodies_.emplace_back(body->state_->order, body);
        continue;
      }
      auto* collider = dynamic_cast<Collider*>(component.get());
      const ColliderState* state = collider ? collider->state_.get() : nullptr;
      if (!state || state->pending) continue;
      // A body's pass looks at each of its colliders.
      if (state->inCompound)
        movedBodies_.emplace_back(state->body->state_->order, state->body);
      else
        movedAlone_.emplace_back(state->order, collider);
    }
  }
  // In the order of the lists, as a pass over all of them would meet them.
  auto sortUnique = [](auto& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  };
  sortUnique(movedBodies_);
  sortUnique(movedAlone_);
}

// Only what moved since the last step is looked at; the rest would compare equal.
void PhysicsScene::Sync() {
  CollectMoved();
  for (auto [order, body] : movedBodies_) SyncBody(*body);
  for (auto [order, collider] : movedAlone_)
    if (!collider->state_->inCompound && !collider->state_->pending) SyncAlone(*collider);
  // Attaching last also places what the passes above found re-parented or rescaled.
  for (Collider* collider : pending_) Attach(*collider);
  pending_.clear();
}

void PhysicsScene::SyncBody(Rigidbody& body) {
  BodyState& state = *body.state_;
  uint32_t stamp = body.GetTransform().ChangeStamp();
  if (stamp != state.stamp) {
    // Moved by code, not by the simulation: a teleport that keeps the velocity.
    state.stamp = stamp;
    btTransform pose = BodyPose(body);
    state.body->setWorldTransform(pose);
    state.body->setInterpolationWorldTransform(pose);
    if (!body.IsKinematic()) state.body->activate(true);
    if (state.inWorld) dynamics_->updateSingleAabb(state.body.get());
  }
  for (size_t i = state.owner.children.size(); i-- > 0;) SyncChild(body, static_cast<int>(i));
}

void PhysicsScene::SyncChild(Rigidbody& body, int index) {
  BodyState& bodyState = *body.state_;
  Collider& collider = *bodyState.owner.children[static_cast<size_t>(index)];
  ColliderState& state = *collider.state_;
  uint32_t stamp = collider.GetTransform().ChangeStamp();
  if (stamp == state.stamp) return;
  state.stamp = stamp;
  if (FindOwningBody(collider) != &body || !SameScale(state.scale, collider.GetTransform().LossyScale())) {
    Reattach(collider);
    return;
  }
  btTransform local = BodyPose(body).inverse() * WorldPose(collider);
  if (SamePose(local, bodyState.compound->getChildTransform(index))) return;
  bodyState.compound->updateChildTransform(index, local, true);
  if (bodyState.inWorld) dynamics_->updateSingleAabb(bodyState.body.get());
}

void PhysicsScene::SyncAlone(Collider& collider) {
  ColliderState& state = *collider.state_;
  uint32_t stamp = collider.GetTransform().ChangeStamp();
  if (stamp == state.stamp) return;
  state.stamp = stamp;
  Rigidbody* owner = FindOwningBody(collider);
  bool belongs = collider.IsTrigger() ? owner == state.body : owner == nullptr;
  if (!belongs || !SameScale(state.scale, collider.GetTransform().LossyScale())) {
    Reattach(collider);
    return;
  }
  state.object->setWorldTransform(WorldPose(collider));
  dynamics_->updateSingleAabb(state.object.get());
}

}  // namespace engine
