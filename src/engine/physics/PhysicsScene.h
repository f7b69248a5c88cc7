#pragma once
// Private to the physics folder: the Bullet world behind PhysicsWorld, and the
// bookkeeping that keeps it in step with the nodes (which colliders belong to
// which body, what moved since the last look).

#include <memory>
#include <vector>

#include "engine/physics/BulletSupport.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/TransformWatch.h"

namespace engine {

class PhysicsWorld;

class PhysicsScene {
 public:
  PhysicsScene(PhysicsWorld& owner, World& world);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
  const PhysicsWorld& Owner() const { return owner_; }
  // Whether Bullet should collide the two objects now: layers, triggers and bodies decide.
  bool PairWanted(const btCollisionObject& a, const btCollisionObject& b) const;
  void SetGravity(Vec3 gravity);

  // ---- Registry: the components' Enabled, Disabled and setters call these ----------
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Rebuilds a collider whose shape, centre or trigger flag changed.
  void RefreshCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Applies a body's mass, kinematic flag, gravity, drag and constraints.
  void RefreshBody(Rigidbody& body);
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  uint64_t CollidersChanged() const { return collidersChanged_; }

  // Brings Bullet up to date with the nodes: places new colliders, follows moved transforms.
  void Sync();
  // One step: sync, kinematic moves, simulation, dynamic poses back onto the nodes, contacts.
  void Step(float seconds);
  const ContactTracker& Contacts() const { return contacts_; }

 private:
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Reattach(Collider& collider);
  void AttachAlone(Collider& collider, Rigidbody* follows);
  void AttachToBody(Collider& collider, Rigidbody& body);
  void DetachFromBody(Collider& collider, Rigidbody& body);
  void UpdateBodyShape(Rigidbody& body);
  // The bodies and lone colliders whose transforms changed, each in the order it was added.
  void CollectMoved();
  void SyncBody(Rigidbody& body);
  void SyncChild(Rigidbody& body, int index);
  void SyncAlone(Collider& collider);
  void ApplyMoveTargets();
  void WriteBack();
  void PutBodyInWorld(Rigidbody& body, bool inWorld);

  PhysicsWorld& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> pending_;
  std::vector<Rigidbody*> bodies_;
  // Follows the transforms of bodies and colliders, so that a step visits only those that moved.
  TransformWatch watch_;
  uint64_t nextOrder_ = 0;
  uint64_t collidersChanged_ = 0;
  std::vector<Transform*> moved_;
  std::vector<std::pair<uint64_t, Rigidbody*>> movedBodies_;
  std::vector<std::pair<uint64_t, Collider*>> movedAlone_;
  ContactTracker contacts_;
};

// The nearest enabled rigidbody on the collider's node or above it (none for a mesh).
Rigidbody* FindOwningBody(const Collider& collider);
// The layer Bullet filters an object by: its collider's node, else its body's node.
int LayerOf(const CollisionOwner& owner);

}  // namespace engine
