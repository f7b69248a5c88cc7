/*
 * Fronts the physics module: it keeps the layer rules and gravity, runs steps and tells components
 * about contacts, while the scene does the Bullet work. Step simulates first and then delivers the
 * events gathered on the way, to both colliders of a pair and to the bodies they belong to.
 * Install ties the module to a world and has Step run with the fixed time step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FirstPersonCharacter.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Checked before a layer is used as an index or a shift count.
bool Valid(int layer) { return layer >= 0 && layer < layers::kCount; }

bool InSimulation(const Collider* collider) { return collider && collider->IsActiveAndEnabled(); }

// A collider without a body counts as standing still.
Vec3 BodyVelocity(const Collider& collider) {
  const Rigidbody* body = collider.AttachedRigidbody();
  return body ? body->Velocity() : Vec3(0);
}

// The contact as the collider `a` of the pair sees it, or its partner `b` when `flip` is set.
Collision CollisionFor(const ContactPair& pair, Collider& self, Collider& other, bool flip,
                       std::array<ContactPoint, ContactPair::kMaxPoints>& points) {
  // The pair stores normals and impulse from one side; the partner sees the same contact with both
  // reversed.
  float sign = flip ? -1.0f : 1.0f;
  for (int i = 0; i < pair.count; ++i) {
    points[static_cast<size_t>(i)] = pair.points[static_cast<size_t>(i)];
    points[static_cast<size_t>(i)].normal *= sign;
  }
  // The contacts span points into the caller's buffer, so the collision is valid just until that
  // buffer is filled again. A body moving at (3,0,0) into a wall sees a relative velocity of
  // (-3,0,0).
  return {.collider = &other,
          .rigidbody = other.AttachedRigidbody(),
          .ownCollider = &self,
          .relativeVelocity = BodyVelocity(other) - BodyVelocity(self),
          .impulse = pair.impulse * sign,
          .contacts = std::span<const ContactPoint>(points.data(), static_cast<size_t>(pair.count))};
}

}  // namespace

Transform& Collision::GetTransform() const { return rigidbody ? rigidbody->GetTransform() : collider->GetTransform(); }

PhysicsWorld::PhysicsWorld(World& world) {
  // All bits set: layers collide with one another until SetLayersCollide says otherwise.
  collisionMasks_.fill(~0u);
  // The scene's constructor calls back into this object for the gravity, so it is made once the
  // members are ready.
  scene_ = std::make_unique<PhysicsScene>(*this, world);
}

// Defined here because a unique_ptr needs the complete PhysicsScene type to destroy it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  scene_->SetGravity(gravity);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // A layer out of range collides with nothing. The shift binds before the mask: with bits 0 and 2
  // set, b = 2 gives 1 and b = 1 gives 0.
  return Valid(a) && Valid(b) && (collisionMasks_[static_cast<size_t>(a)] >> b & 1u);
}

// Both layers are checked before either mask changes, so a throw leaves the rules as they were.
// Clearing 3 against 5 drops bit 5 of mask 3 and bit 3 of mask 5, which keeps the answer the same
// in either order.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (!Valid(a)) throw ArgumentOutOfRangeError("a");
  if (!Valid(b)) throw ArgumentOutOfRangeError("b");
  auto set = [collide](uint32_t& mask, int layer) { mask = collide ? mask | 1u << layer : mask & ~(1u << layer); };
  set(collisionMasks_[static_cast<size_t>(a)], b);
  set(collisionMasks_[static_cast<size_t>(b)], a);
}

int32_t PhysicsWorld::LayerCollisionMask(int layer) const {
  // The mask is returned signed, so a layer that collides with all 32 bits reads as -1.
  return Valid(layer) ? static_cast<int32_t>(collisionMasks_[static_cast<size_t>(layer)]) : 0;
}

bool PhysicsWorld::HitsTriggers(QueryTriggers triggers) const {
  return triggers == QueryTriggers::UseGlobal ? queriesHitTriggers_ : triggers == QueryTriggers::Collide;
}

const std::vector<Collider*>& PhysicsWorld::Colliders() const { return scene_->Colliders(); }

uint64_t PhysicsWorld::CollidersChanged() const { return scene_->CollidersChanged(); }

void PhysicsWorld::Step(float seconds) {
  scene_->Step(seconds);
  // Comes after the simulation has finished, so receivers can change colliders without disturbing
  // a step in progress.
  DeliverContacts();
}

// Receivers may enable, disable or destroy colliders; each call first checks that both
// colliders still take part. The list itself only changes at the next step.
void PhysicsWorld::DeliverContacts() {
  const std::vector<ContactEvent>& events = scene_->Contacts().Events();
  std::array<ContactPoint, ContactPair::kMaxPoints> points;
  for (const ContactEvent& event : events) {
    // Side 0 tells a about b, side 1 tells b about a.
    for (int side = 0; side < 2; ++side) {
      // Looked up by id for each side, since the call before may have destroyed either collider.
      Collider* self = Ref<Collider>::FromId(side ? event.pair.b : event.pair.a).TryGet();
      Collider* other = Ref<Collider>::FromId(side ? event.pair.a : event.pair.b).TryGet();
      // Both are needed for either side, so the rest of the pair is dropped.
      if (!InSimulation(self) || !InSimulation(other)) break;
      if (event.pair.trigger) {
        Notify(*self, event.phase, *other, nullptr);
      } else {
        Collision collision = CollisionFor(event.pair, *self, *other, side == 1, points);
        Notify(*self, event.phase, *other, &collision);
      }
    }
  }
}

// A collider on a child node is heard there first and then on its body's node; when both are one
// node, it is called once. A null `collision` marks a trigger event.
void PhysicsWorld::Notify(Collider& receiver, ContactPhase phase, Collider& other, const Collision* collision) {
  Node& node = receiver.GetNode();
  Rigidbody* body = receiver.AttachedRigidbody();
  CallContacts(node, phase, other, collision);
  if (body && &body->GetNode() != &node) CallContacts(body->GetNode(), phase, other, collision);
}

void PhysicsWorld::CallContacts(Node& node, ContactPhase phase, Collider& other, const Collision* collision) {
  static constexpr const char* kTriggerNames[] = {"TriggerEntered", "TriggerStayed", "TriggerExited"};
  static constexpr const char* kCollisionNames[] = {"CollisionBegan", "CollisionStayed", "CollisionEnded"};
  // Indexed by phase, so the names must stay in the order of the enum.
  const char* name = (collision ? kCollisionNames : kTriggerNames)[static_cast<int>(phase)];
  // By index: a call may add components to the node, which a range's iterators would not survive.
  for (size_t i = 0; i < node.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& c = *node.Components()[i];
    // Asked again for each component, because an earlier receiver may have disabled this one.
    if (!(c.GetType().Hooks() & kHookContacts) || !c.IsActiveAndEnabled()) continue;
    World::Guard(c, name, [&] {
      switch (phase) {
        case ContactPhase::Began:
          return collision ? c.CollisionBegan(*collision) : c.TriggerEntered(other);
        case ContactPhase::Stayed:
          return collision ? c.CollisionStayed(*collision) : c.TriggerStayed(other);
        case ContactPhase::Ended:
          return collision ? c.CollisionEnded(*collision) : c.TriggerExited(other);
      }
    });
  }
}

namespace physics {

PhysicsWorld& Install(World& world) {
  PhysicsWorld& physics = world.AddModule(std::make_unique<PhysicsWorld>(world));
  // The system holds references to the world and the module, so both must outlive it.
  world.SetSystem<loop::SimulatePhysics>([&world, &physics] { physics.Step(world.GetTime().fixedDeltaTime); });
  types::Register<Rigidbody>();
  types::Register<BoxCollider>();
  types::Register<SphereCollider>();
  types::Register<CapsuleCollider>();
  types::Register<MeshCollider>();
  types::Register<FirstPersonCharacter>();
  return physics;
}

// Looks in the current world on each call and expects Install to have run on it.
PhysicsWorld& Get() { return World::Current().GetModule<PhysicsWorld>(); }

}  // namespace physics
}  // namespace engine
