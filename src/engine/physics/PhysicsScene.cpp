#include "engine/physics/PhysicsScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
  return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Colliders of different bodies may pair; two colliders without a body never do,
// whatever their layers become (a static pair needs no broadphase entry at all).
bool CouldPair(const CollisionOwner& a, const CollisionOwner& b) { return (a.body || b.body) && a.body != b.body; }

bool IsDynamic(const CollisionOwner& owner) { return owner.body && !owner.collider && !owner.body->IsKinematic(); }

bool IsTrigger(const CollisionOwner& owner) { return owner.collider && owner.collider->IsTrigger(); }

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return CouldPair(CollisionOwner::Of(ObjectOf(p0)), CollisionOwner::Of(ObjectOf(p1)));
  }
};

// Bullet leaves static objects awake, so a box asleep on the floor would be tested against
// it every step. Nothing static moves a sleeping body: such a pair keeps the contact it had
// (a trigger goes on seeing it) until the body wakes.
bool Awake(const btCollisionObject& object) { return object.isActive() && !object.isStaticObject(); }

// Layers can change at any time, so the layer rules are applied to every pair in
// every step rather than once when the broadphase first pairs two objects.
class LayerDispatcher final : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* config, const PhysicsScene& scene)
      : btCollisionDispatcher(config), scene_(scene) {
    setNearCallback(&LayerDispatcher::NearCallback);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    // A query's own object has no owner: its callback chooses what it meets (into compounds too).
    if (!a->getUserPointer() || !b->getUserPointer()) return true;
    return (Awake(*a) || Awake(*b)) && scene_.PairWanted(*a, *b);
  }

 private:
  // A pair that stopped being wanted drops the points it kept, or the solver would still push.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& self = static_cast<const LayerDispatcher&>(dispatcher);
    if (pair.m_algorithm && !self.scene_.PairWanted(ObjectOf(pair.m_pProxy0), ObjectOf(pair.m_pProxy1))) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
      return;
    }
    defaultNearCallback(pair, dispatcher, info);
  }
  const PhysicsScene& scene_;
};

}  // namespace

int LayerOf(const CollisionOwner& owner) {
  if (owner.collider) return owner.collider->GetNode().Layer();
  return owner.body ? owner.body->GetNode().Layer() : 0;
}

PhysicsScene::PhysicsScene(PhysicsWorld& owner, World& world) : owner_(owner), watch_(world) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<LayerDispatcher>(config_.get(), *this);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  pairFilter_ = std::make_unique<PairFilter>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Static colliders only move when their transform does; those moves update their bounds.
  dynamics_->setForceUpdateAllAabbs(false);
  SetGravity(owner.Gravity());
}

PhysicsScene::~PhysicsScene() {
  while (!colliders_.empty()) RemoveCollider(*colliders_.back());
  while (!bodies_.empty()) RemoveBody(*bodies_.back());
}

bool PhysicsScene::PairWanted(const btCollisionObject& a, const btCollisionObject& b) const {
  const CollisionOwner& x = CollisionOwner::Of(a);
  const CollisionOwner& y = CollisionOwner::Of(b);
  if (!CouldPair(x, y)) return false;
  // Kinematic and static colliders only meet through a trigger.
  if (!IsTrigger(x) && !IsTrigger(y) && !IsDynamic(x) && !IsDynamic(y)) return false;
  return owner_.LayersCollide(LayerOf(x), LayerOf(y));
}

void PhysicsScene::SetGravity(Vec3 gravity) {
  dynamics_->setGravity(ToBt(gravity));
  for (Rigidbody* body : bodies_) body->ApplyMassAndFlags();
}

void PhysicsScene::Step(float seconds) {
  Sync();
  ApplyMoveTargets();
  dynamics_->stepSimulation(seconds, 0, seconds);
  WriteBack();
  contacts_.Collect(*dispatcher_, *this);
}

void PhysicsScene::ApplyMoveTargets() {
  for (Rigidbody* body : bodies_) {
    BodyState& state = *body->state_;
    if (!state.movePosition && !state.moveRotation) continue;
    btTransform pose = state.body->getWorldTransform();
    if (state.movePosition) pose.setOrigin(ToBt(state.targetPosition));
    if (state.moveRotation) pose.setRotation(ToBt(state.targetRotation));
    // A kinematic body keeps its old interpolation pose, from which Bullet derives the
    // velocity that it pushes dynamic bodies with; a dynamic one simply jumps.
    state.body->setWorldTransform(pose);
    if (!body->IsKinematic()) {
      state.body->setInterpolationWorldTransform(pose);
      state.body->activate(true);
    }
    if (state.inWorld) dynamics_->updateSingleAabb(state.body.get());
  }
}

void PhysicsScene::WriteBack() {
  for (Rigidbody* body : bodies_) {
    BodyState& state = *body->state_;
    Transform& transform = body->GetTransform();
    if (body->IsKinematic()) {
      if (state.movePosition) transform.SetPosition(state.targetPosition);
      if (state.moveRotation) transform.SetRotation(state.targetRotation);
    } else if (state.body->isActive()) {
      const btTransform& pose = state.body->getWorldTransform();
      transform.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
    }
    state.movePosition = state.moveRotation = false;
    state.stamp = transform.ChangeStamp();
  }
}

}  // namespace engine
