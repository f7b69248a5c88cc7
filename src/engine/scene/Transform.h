#pragma once
// Position, rotation and scale of a node, local to its parent and in the world.
// The world matrix is cached and recomputed when the node or a parent moves.

#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  // Degrees; returns what was set last when the rotation has not changed since.
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(const Quat& q);
  Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
  void SetPositionAndRotation(Vec3 p, const Quat& q);
  Vec3 LossyScale() const;

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 Forward() const { return Rotation() * axis::forward; }
  Vec3 Right() const { return Rotation() * axis::right; }
  Vec3 Up() const { return Rotation() * axis::up; }
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(Rotation()) * d; }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void LookAt(Vec3 target, Vec3 up = axis::up);

  // Hierarchy, through the node.
  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Grows whenever this transform's world matrix may have changed; physics and
  // drawing compare it with what they saw last.
  uint32_t ChangeStamp() const;

 protected:
  // Called after the local values change (the interface's rectangles listen).
  virtual void LocalChanged() {}
  // Called after the node moved to another parent or to another place among its siblings.
  virtual void HierarchyChanged() {}

 private:
  friend class Node;
  friend class World;
  friend class TransformWatch;
  void MarkDirty();

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  Vec3 eulerHint_{0};
  bool eulerHintValid_ = true;
  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
  mutable uint32_t stamp_ = 1;
  uint8_t watchers_ = 0;  // a bit for each watch of the world that follows this transform
  uint8_t queued_ = 0;    // the watches that hold it as changed already

  ENGINE_CLASS(Transform, Component, (), (), (localPosition_, localRotation_, localScale_, eulerHint_, eulerHintValid_))
};

}  // namespace engine
