/*
 * Turns a collider's authored shape and its node's transform into world-space boxes, query shapes
 * and Bullet poses, and tells the physics scene when the collider is enabled, disabled, reshaped
 * or destroyed. WorldBox and WorldShape ask Shape() and the transform afresh on every call, so no
 * world-space result is kept here. Changes to a shape go through ShapeChanged, which reaches the
 * scene only while state_ is set.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

float MaxComponent(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// A capsule's radius and half height in world units, for a scale that may differ per axis.
std::pair<float, float> CapsuleSize(const ColliderShape& shape, Vec3 scale) {
  Vec3 s = glm::abs(scale);
  float along = s[shape.axis];
  // The wider of the two cross axes sets the radius, since a capsule stays round. Radius 0.5,
  // height 2 along y and scale (1, 3, 2) give radius 1 and half height 3; with a y scale of 0.5
  // the half height would be 0.5, so it is raised to the radius and the capsule becomes a sphere.
  float across = std::max(s[(shape.axis + 1) % 3], s[(shape.axis + 2) % 3]);
  float radius = shape.radius * across;
  return {radius, std::max(shape.height * 0.5f * along, radius)};
}

Vec3 LocalExtents(const ColliderShape& shape, Vec3 scale) {
  Vec3 s = glm::abs(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return shape.size * 0.5f * s;
    case ColliderShape::Kind::Sphere:
      return Vec3(shape.radius * MaxComponent(s));
    case ColliderShape::Kind::Capsule: {
      auto [radius, half] = CapsuleSize(shape, scale);
      Vec3 extents(radius);
      extents[shape.axis] = half;
      return extents;
    }
    case ColliderShape::Kind::Mesh:
      break;
  }
  // A mesh has no size of its own to scale; WorldBox measures its vertices instead.
  return Vec3(0);
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  // A collider can outlive the world, and World::Current() may only be asked while one exists.
  if (!state_ || !World::Exists()) return;
  if (auto* physics = World::Current().FindModule<PhysicsWorld>()) physics->scene_->RemoveCollider(*this);
}

void Collider::Enabled() { GetWorld().GetModule<PhysicsWorld>().scene_->AddCollider(*this); }

void Collider::Disabled() {
  if (auto* physics = GetWorld().FindModule<PhysicsWorld>()) physics->scene_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // Without state_ there is nothing to refresh.
  if (state_) GetWorld().GetModule<PhysicsWorld>().scene_->RefreshCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  // While the state is missing or pending its body is not relied on, and the owner is looked up
  // from the collider itself.
  return state_ && !state_->pending ? state_->body : FindOwningBody(*this);
}

OrientedBox Collider::WorldBox() const {
  const Transform& t = GetTransform();
  ColliderShape shape = Shape();
  if (shape.kind != ColliderShape::Kind::Mesh)
    return {t.TransformPoint(center_), LocalExtents(shape, t.LossyScale()), t.Rotation()};
  engine::Bounds local;
  // Starting from the first vertex keeps the default box's centre out of the result, which matters
  // for a mesh that lies away from its node's origin.
  if (!shape.vertices.empty()) local = engine::Bounds::FromMinMax(shape.vertices[0], shape.vertices[0]);
  for (Vec3 v : shape.vertices) local.Encapsulate(v);
  return {t.TransformPoint(local.center), local.extents * glm::abs(t.LossyScale()), t.Rotation()};
}

engine::Bounds Collider::Bounds() const {
  OrientedBox box = WorldBox();
  Mat3 turn = glm::mat3_cast(box.rotation);
  Vec3 extents(0);
  // Each turned axis adds its absolute reach along x, y and z. Extents (2, 1, 1) turned 90 degrees
  // about y become (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(turn[axis]) * box.extents[axis];
  return {box.center, extents};
}

std::optional<PhysicsShape> Collider::WorldShape() const {
  const Transform& t = GetTransform();
  ColliderShape shape = Shape();
  Vec3 center = t.TransformPoint(center_);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return PhysicsShape::Box(center, LocalExtents(shape, t.LossyScale()), t.Rotation());
    case ColliderShape::Kind::Sphere:
      return PhysicsShape::Sphere(center, shape.radius * MaxComponent(glm::abs(t.LossyScale())));
    case ColliderShape::Kind::Capsule: {
      auto [radius, half] = CapsuleSize(shape, t.LossyScale());
      Vec3 axis(0);
      axis[shape.axis] = 1;
      // The ends of the segment are the centres of the round caps. Half height 1 and radius 0.5
      // put them 0.5 from the centre, and CapsuleSize keeps this difference from going negative.
      Vec3 offset = t.Rotation() * axis * (half - radius);
      return PhysicsShape::Capsule(center - offset, center + offset, radius);
    }
    case ColliderShape::Kind::Mesh:
      break;
  }
  return std::nullopt;
}

btTransform WorldPose(const Collider& collider) {
  const Transform& t = collider.GetTransform();
  // The pose carries no scale, so the shape placed with it must already include it.
  return ToBt(t.TransformPoint(collider.Center()), t.Rotation());
}

// ---- The shapes ---------------------------------------------------------------------

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.size = size_;
  return shape;
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.radius = radius_;
  return shape;
}

void CapsuleCollider::SetDirection(int axis) {
  // The axis is used as an index into a Vec3, so a value outside 0 to 2 must not get in.
  if (axis < 0 || axis > 2) throw ArgumentOutOfRangeError("axis");
  SetShaping(direction_, axis);
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.radius = radius_;
  shape.height = height_;
  shape.axis = direction_;
  return shape;
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  // Both checks come before any member changes, so a throw leaves the old mesh in place.
  if (indices.size() % 3 != 0) throw ArgumentError("a mesh collider needs three indices per triangle");
  for (int index : indices)
    if (index < 0 || static_cast<size_t>(index) >= vertices.size())
      throw ArgumentError("a mesh collider's index " + std::to_string(index) + " lies outside its vertices");
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Mesh;
  // The spans look into this collider's own vectors and hold only until the next SetMesh or the
  // collider's end.
  shape.vertices = vertices_;
  shape.indices = indices_;
  return shape;
}

}  // namespace engine
