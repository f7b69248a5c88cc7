/*
 * Puts colliders and bodies into the Bullet world and takes them out again. A new or changed
 * collider waits in a pending list until Sync attaches it, either as a child of its body's
 * compound shape or as a static object of its own. Detach undoes whichever applies, and Reattach
 * detaches and queues again, so a change of shape, scale or owning body takes the same route. A
 * compound's children and the owner's list must keep the same indices.
 */
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A missing item is no error: RemoveCollider relies on this, as its collider is often no longer
// pending.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Leaves out the scale, which a Bullet pose can't carry; Attach builds it into the shape instead.
btTransform BodyPose(const Rigidbody& body) {
  const Transform& t = body.GetTransform();
  return ToBt(t.Position(), t.Rotation());
}

// A disabled body is passed over rather than ending the search, so the collider can belong to one
// further up.
Rigidbody* FindOwningBody(const Collider& collider) {
  if (collider.Shape().kind == ColliderShape::Kind::Mesh) return nullptr;
  for (Node* node = &collider.GetNode(); node; node = node->Parent())
    if (auto* body = node->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
  return nullptr;
}

void PhysicsScene::AddCollider(Collider& collider) {
  collider.state_ = std::make_unique<ColliderState>();
  collider.state_->order = nextOrder_++;
  ++collidersChanged_;
  colliders_.push_back(&collider);
  watch_.Watch(collider.GetTransform());
  // The flag mirrors membership of the list, so Reattach can avoid a second entry without
  // searching.
  collider.state_->pending = true;
  pending_.push_back(&collider);
}

void PhysicsScene::RemoveCollider(Collider& collider) {
  if (!collider.state_) return;
  ++collidersChanged_;
  // Must come before the state is reset, which would free an object and shape that Bullet still
  // points to.
  Detach(collider);
  Erase(pending_, &collider);
  Erase(colliders_, &collider);
  contacts_.Forget(collider.Id());
  collider.state_.reset();
}

void PhysicsScene::RefreshCollider(Collider& collider) {
  if (!collider.state_) return;
  // Counts adds, removals and refreshes. Reattach leaves the counter alone, so a collider that
  // Sync finds rescaled or re-parented does not raise it.
  ++collidersChanged_;
  Reattach(collider);
}

void PhysicsScene::Reattach(Collider& collider) {
  Detach(collider);
  ColliderState& state = *collider.state_;
  if (state.pending) return;
  state.pending = true;
  pending_.push_back(&collider);
}

void PhysicsScene::Attach(Collider& collider) {
  ColliderState& state = *collider.state_;
  state.pending = false;
  // Kept so that Sync can tell a rescale, which needs a new shape, from a plain move.
  state.scale = collider.GetTransform().LossyScale();
  state.shape = MakeShape(collider, state.scale, state);
  Rigidbody* body = FindOwningBody(collider);
  // Contact response is a flag of a whole Bullet object, so a trigger can't be a child of a solid
  // compound; it gets its own object and merely follows the body.
  if (body && !collider.IsTrigger())
    AttachToBody(collider, *body);
  else
    AttachAlone(collider, body);
  // SyncChild and SyncAlone return early until the transform's stamp differs from this one.
  state.stamp = collider.GetTransform().ChangeStamp();
}

// Also fine on a collider that is still pending, where no step finds anything to undo. The shape
// goes after the compound and the object that point to it.
void PhysicsScene::Detach(Collider& collider) {
  ColliderState& state = *collider.state_;
  if (state.inCompound) DetachFromBody(collider, *state.body);
  if (state.object) dynamics_->removeCollisionObject(state.object.get());
  state.object.reset();
  state.shape.reset();
  state.mesh.reset();
  state.body = nullptr;
}

// A trigger, a mesh or a collider without a body gets a collision object of its own.
void PhysicsScene::AttachAlone(Collider& collider, Rigidbody* follows) {
  ColliderState& state = *collider.state_;
  state.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *state.object;
  object.setCollisionShape(state.shape.get());
  // Static even when it follows a body: the solver never moves it, SyncAlone does when the
  // transform changes.
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.setWorldTransform(WorldPose(collider));
  // Filled in before the object enters the world, because PairFilter reads the owners as soon as
  // the broadphase finds a pair.
  state.owner = {.body = follows, .collider = &collider, .children = {}};
  object.setUserPointer(&state.owner);
  state.body = follows;
  dynamics_->addCollisionObject(&object);
}

void PhysicsScene::AttachToBody(Collider& collider, Rigidbody& body) {
  ColliderState& state = *collider.state_;
  BodyState& bodyState = *body.state_;
  // The child's pose is relative to the body: body at x = 10 and collider at x = 12, both
  // unrotated, give x = 2.
  bodyState.compound->addChildShape(BodyPose(body).inverse() * WorldPose(collider), state.shape.get());
  bodyState.owner.children.push_back(&collider);
  state.inCompound = true;
  state.body = &body;
  UpdateBodyShape(body);
}

void PhysicsScene::DetachFromBody(Collider& collider, Rigidbody& body) {
  BodyState& bodyState = *body.state_;
  auto& children = bodyState.owner.children;
  auto index = static_cast<size_t>(std::find(children.begin(), children.end(), &collider) - children.begin());
  // Bullet moves the last child into the hole; the list mirrors it.
  bodyState.compound->removeChildShapeByIndex(static_cast<int>(index));
  // Removing A from [A, B, C] leaves [C, B]. SyncBody walks the children backwards, so the one
  // moved into the hole has already been visited.
  children[index] = children.back();
  children.pop_back();
  collider.state_->inCompound = false;
  UpdateBodyShape(body);
}

void PhysicsScene::UpdateBodyShape(Rigidbody& body) {
  BodyState& state = *body.state_;
  btCollisionShape* shape =
      state.owner.children.empty() ? static_cast<btCollisionShape*>(state.empty.get()) : state.compound.get();
  if (state.body->getCollisionShape() != shape) {
    // Bullet wants an object out of the world while its shape changes kind.
    bool inWorld = state.inWorld;
    PutBodyInWorld(body, false);
    state.body->setCollisionShape(shape);
    PutBodyInWorld(body, inWorld);
  }
  // Removing a child by index does not shrink the compound's bounds, so they are worked out
  // afresh.
  state.compound->recalculateLocalAabb();
  body.ApplyMassAndFlags();
  // Bullet refreshes the bounds of active objects alone here, so a sleeping body needs this call.
  if (state.inWorld) dynamics_->updateSingleAabb(state.body.get());
}

void PhysicsScene::AddBody(Rigidbody& body) {
  auto state = std::make_unique<BodyState>();
  state->compound = std::make_unique<btCompoundShape>();
  state->empty = std::make_unique<btEmptyShape>();
  // Without a motion state Bullet reports no poses by itself; WriteBack copies them to the nodes.
  state->body =
      std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(body.Mass(), nullptr, state->empty.get()));
  state->owner.body = &body;
  state->body->setUserPointer(&state->owner);
  state->body->setWorldTransform(BodyPose(body));
  state->body->setInterpolationWorldTransform(BodyPose(body));
  state->stamp = body.GetTransform().ChangeStamp();
  state->order = nextOrder_++;
  body.state_ = std::move(state);
  watch_.Watch(body.GetTransform());
  bodies_.push_back(&body);
  // Flags are set before the body enters the world, since Bullet sorts it by them on entry.
  body.ApplyMassAndFlags();
  PutBodyInWorld(body, true);
  // Colliders below may have belonged to a body further up, or stood alone.
  std::vector<Collider*> below;
  body.GetNode().GetComponentsInChildren(below);
  for (Collider* collider : below)
    if (collider->state_) Reattach(*collider);
}

void PhysicsScene::RemoveBody(Rigidbody& body) {
  if (!body.state_) return;
  // Runs while the body's state still exists, as DetachFromBody needs its compound. Triggers that
  // follow the body match too, and the next Sync looks for a new owner.
  for (Collider* collider : colliders_)
    if (collider->state_->body == &body) Reattach(*collider);
  PutBodyInWorld(body, false);
  Erase(bodies_, &body);
  body.state_.reset();
}

void PhysicsScene::RefreshBody(Rigidbody& body) {
  if (!body.state_) return;
  BodyState& state = *body.state_;
  // Bullet sorts bodies into static, kinematic and dynamic when they enter the world.
  bool reenter = state.inWorld && state.body->isKinematicObject() != body.IsKinematic();
  if (reenter) PutBodyInWorld(body, false);
  body.ApplyMassAndFlags();
  if (reenter) PutBodyInWorld(body, true);
}

void PhysicsScene::PutBodyInWorld(Rigidbody& body, bool inWorld) {
  BodyState& state = *body.state_;
  // Makes repeated calls harmless, so UpdateBodyShape can restore the earlier state without
  // checking it.
  if (state.inWorld == inWorld) return;
  if (inWorld)
    dynamics_->addRigidBody(state.body.get());
  else
    dynamics_->removeRigidBody(state.body.get());
  state.inWorld = inWorld;
  if (inWorld) body.ApplyMassAndFlags();  // adding a body resets its gravity
}

}  // namespace engine
