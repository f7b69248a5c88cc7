/*
 * Keeps a Rigidbody's settings in plain fields and carries them over to its Bullet body, which is
 * reached through state_. Setters store the field and then run ApplyMassAndFlags, except
 * SetKinematic, which has the scene refresh the body. While state_ is null, settings are only
 * stored, velocities read as zero, and forces do nothing. Kinematic bodies likewise ignore forces
 * and velocity changes; MovePosition and MoveRotation leave a target in the state for the physics
 * step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A body never weighs less than this, so that a mass of 0 does not make it static.
constexpr float kMinMass = 1e-4f;
// Used while a body has no collider to take its inertia from.
constexpr float kBareInertia = 0.1f;
// Bodies start from the friction of a plain default material.
constexpr float kFriction = 0.6f;

// Bullet scales velocity by (1 - d) to the power of the step; drag scales it by 1 / (1 + drag * step).
float DampingFor(float drag, float step) {
  // Without drag there is nothing to damp, and a step of 0 would divide by zero below.
  if (drag <= 0 || step <= 0) return 0;
  // With drag 1 and a step of 0.02 this gives 1 - 1.02^-50, about 0.63; Bullet's (1 - 0.63)^0.02
  // is then about 0.98, the wanted 1 / 1.02.
  return 1.0f - std::pow(1.0f + drag * step, -1.0f / step);
}

// Bullet multiplies motion by these factors, so 0 freezes an axis. With firstBit 1,
// kFreezePositionY (bit 2) gives (1, 0, 1).
btVector3 Factor(int constraints, int firstBit) {
  auto free = [&](int axis) { return (constraints >> (firstBit + axis) & 1) ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Enabled() { GetWorld().GetModule<PhysicsWorld>().scene_->AddBody(*this); }

void Rigidbody::Disabled() {
  // The module may already be gone, and then there is no scene to leave.
  if (auto* physics = GetWorld().FindModule<PhysicsWorld>()) physics->scene_->RemoveBody(*this);
}

// Pushes every setting at once, so it can be repeated after any change. Mass goes first:
// setMassProps may change the static flag that is corrected below, and setGravity turns the
// acceleration into a force using the mass already set.
void Rigidbody::ApplyMassAndFlags() {
  if (!state_) return;
  btRigidBody& body = *state_->body;
  float mass = isKinematic_ ? 0.0f : std::max(mass_, kMinMass);
  btVector3 inertia(mass * kBareInertia, mass * kBareInertia, mass * kBareInertia);
  // The colliders' shapes replace the bare inertia as soon as there is at least one child.
  if (!isKinematic_ && !state_->owner.children.empty()) state_->compound->calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, isKinematic_ ? btVector3(0, 0, 0) : inertia);
  body.updateInertiaTensor();
  // A mass of 0 makes Bullet flag the body static; a kinematic body must not be, or it sleeps.
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  body.setCollisionFlags(isKinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  // Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, hence the forced one. A dynamic
  // body is reset only from that state, so changing the drag of a sleeping body does not wake it.
  if (isKinematic_)
    body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION)
    body.forceActivationState(ACTIVE_TAG);
  // Without this flag Bullet would write the world's gravity over the zero set below.
  body.setFlags(useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  Vec3 gravity = useGravity_ && !isKinematic_ ? GetWorld().GetModule<PhysicsWorld>().Gravity() : Vec3(0);
  body.setGravity(ToBt(gravity));
  float step = GetWorld().GetTime().fixedDeltaTime;
  body.setDamping(DampingFor(drag_, step), DampingFor(angularDrag_, step));
  body.setLinearFactor(Factor(constraints_, 1));
  body.setAngularFactor(Factor(constraints_, 4));
  body.setFriction(kFriction);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (state_) GetWorld().GetModule<PhysicsWorld>().scene_->RefreshBody(*this);
}

Vec3 Rigidbody::Velocity() const { return state_ ? ToVec3(state_->body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!state_ || isKinematic_) return;
  // Bullet does not apply the factor here itself; with Y frozen, (1, 5, 0) becomes (1, 0, 0).
  state_->body->setLinearVelocity(ToBt(velocity) * state_->body->getLinearFactor());
  state_->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const { return state_ ? ToVec3(state_->body->getAngularVelocity()) : Vec3(0); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (!state_ || isKinematic_) return;
  state_->body->setAngularVelocity(ToBt(velocity) * state_->body->getAngularFactor());
  state_->body->activate(true);
}

Vec3 Rigidbody::Position() const { return GetTransform().Position(); }

void Rigidbody::SetPosition(Vec3 position) { GetTransform().SetPosition(position); }

Quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetRotation(const Quat& rotation) { GetTransform().SetRotation(rotation); }

// Only the last target set before a step counts. Without a body there is no step to wait for, so
// the node moves at once.
void Rigidbody::MovePosition(Vec3 position) {
  if (!state_) return SetPosition(position);
  state_->movePosition = true;
  state_->targetPosition = position;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (!state_) return SetRotation(rotation);
  state_->moveRotation = true;
  state_->targetRotation = glm::normalize(rotation);
}

// Bullet divides by the mass, so the modes that disregard it multiply by it first: at mass 4 an
// acceleration of 3 becomes a force of 12. The floor must match the one in ApplyMassAndFlags for
// the two to cancel.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!state_ || isKinematic_) return;
  btRigidBody& body = *state_->body;
  btVector3 f = ToBt(force);
  float mass = std::max(mass_, kMinMass);
  if (mode == ForceMode::Force) body.applyCentralForce(f);
  if (mode == ForceMode::Acceleration) body.applyCentralForce(f * mass);
  if (mode == ForceMode::Impulse) body.applyCentralImpulse(f);
  if (mode == ForceMode::VelocityChange) body.applyCentralImpulse(f * mass);
  body.activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!state_ || isKinematic_) return;
  btRigidBody& body = *state_->body;
  btVector3 t = ToBt(torque);
  float step = GetWorld().GetTime().fixedDeltaTime;
  if (mode == ForceMode::Force) body.applyTorque(t);
  if (mode == ForceMode::Impulse) body.applyTorqueImpulse(t);
  // These two ignore the inertia: they change the angular velocity directly.
  if (mode == ForceMode::Acceleration)
    body.setAngularVelocity(body.getAngularVelocity() + t * step * body.getAngularFactor());
  if (mode == ForceMode::VelocityChange)
    body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
  body.activate(true);
}

void Rigidbody::Sleep() {
  if (!state_ || isKinematic_) return;
  // The velocities are cleared first, or the body would carry on with its old motion once woken.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (state_ && !isKinematic_) state_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

// Sweeps each of the body's colliders on its own and keeps the nearest hit; on a tie the earlier
// collider's hit stays. The filter uses the layer of the body's node for all of them and skips the
// body itself, whose other colliders would otherwise block the sweep.
std::optional<RaycastHit> Rigidbody::SweepTest(Vec3 direction, float maxDistance, QueryTriggers triggers) {
  auto& physics = GetWorld().GetModule<PhysicsWorld>();
  QueryFilter filter{.layers = physics.LayerCollisionMask(GetNode().Layer()), .triggers = triggers, .ignoreBody = Id()};
  std::optional<RaycastHit> nearest;
  // Sync comes before state_ and its children are read, so that the sweep sees the scene's current
  // colliders.
  physics.scene_->Sync();
  if (!state_) return nearest;
  for (Collider* collider : state_->owner.children) {
    std::optional<PhysicsShape> shape = collider->WorldShape();
    // Colliders that have no PhysicsShape form cannot be swept and are passed over.
    if (!shape) continue;
    auto hit = physics.Cast(*shape, direction, maxDistance, filter);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace engine
