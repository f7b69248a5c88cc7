/*
 * Stores local values and derives world ones through the parent chain. A local setter writes its
 * value, marks the subtree dirty and then calls LocalChanged; the matrix is rebuilt when
 * LocalToWorld is next asked for it. World setters convert into the parent's space and pass
 * through the local setters, so they share the same bookkeeping.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Node.h"
#include "engine/scene/TransformWatch.h"

namespace engine {
namespace {
// Brings angles into the range from 0 up to, but not including, 360: -90 becomes 270, and a result
// rounded up to 360 becomes 0.
Vec3 Normalized(Vec3 degrees) {
  return {mathf::Repeat(degrees.x, 360.0f) >= 360.0f ? 0.0f : mathf::Repeat(degrees.x, 360.0f),
          mathf::Repeat(degrees.y, 360.0f) >= 360.0f ? 0.0f : mathf::Repeat(degrees.y, 360.0f),
          mathf::Repeat(degrees.z, 360.0f) >= 360.0f ? 0.0f : mathf::Repeat(degrees.z, 360.0f)};
}
}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
  LocalChanged();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  // The stored angles describe the previous rotation, so LocalEulerAngles must now derive them
  // from the quaternion.
  eulerHintValid_ = false;
  MarkDirty();
  LocalChanged();
}

Vec3 Transform::LocalEulerAngles() const { return eulerHintValid_ ? eulerHint_ : QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localRotation_ = EulerToQuat(degrees);
  eulerHint_ = Normalized(degrees);
  eulerHintValid_ = true;
  MarkDirty();
  LocalChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
  LocalChanged();
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(Vec3 p) {
  Transform* parent = Parent();
  // Uses the parent's full matrix, scale included: under an unrotated parent at x 10 with scale 2,
  // world x 14 becomes local 2.
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::LossyScale() const {
  Transform* parent = Parent();
  // A product per axis that leaves rotation out, so it is only approximate under a rotated,
  // unevenly scaled parent.
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

const Mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    Transform* parent = Parent();
    // Reading the parent cleans it first, so a clean transform never sits below a dirty one;
    // MarkDirty relies on this to stop early.
    world_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
    // Counts rebuilds, not setter calls: three moves between two reads add one.
    ++stamp_;
  }
  return world_;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }

void Transform::Translate(Vec3 delta, Space space) {
  // TransformDirection only rotates, so a Self delta keeps its length whatever the node's scale.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat q = EulerToQuat(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 d = target - Position();
  // A target at the node's own position gives no direction, so the rotation is kept.
  if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

Transform* Transform::Parent() const {
  Node* p = GetNode().Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GetNode().SetParent(parent ? &parent->GetNode() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return GetNode().ChildCount(); }

Transform* Transform::Child(int index) const { return &GetNode().Child(index).GetTransform(); }

int Transform::SiblingIndex() const { return GetNode().SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { GetNode().SetSiblingIndex(index); }

// The node clamps this large index to the end of the list.
void Transform::SetAsLastSibling() { GetNode().SetSiblingIndex(1 << 30); }

uint32_t Transform::ChangeStamp() const {
  // Applies a pending change first; otherwise the stamp would still be that of the old matrix.
  LocalToWorld();
  return stamp_;
}

void Transform::MarkDirty() {
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  if (watchers_) TransformWatch::Changed(*this);
  if (Node* node = node_)
    for (Node* child : node->Children()) child->GetTransform().MarkDirty();
}

}  // namespace engine
