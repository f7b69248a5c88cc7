#pragma once
// Colliders: the shapes the physics world collides, casts against and reports
// contacts for. A collider on or below a node with a Rigidbody is part of that
// body (the nearest one up the hierarchy); any other collider stands still where
// its transform puts it and follows when the transform moves.

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Reflection.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct ColliderState;

// A box around a collider in world space: centre, half size and rotation.
struct OrientedBox {
  Vec3 center{0};
  Vec3 extents{0};
  Quat rotation{1, 0, 0, 0};
};

// A collider's shape in its node's units, before the node's scale; the centre is apart.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 size{0};                    // box: full size
  float radius = 0;                // sphere and capsule
  float height = 0;                // capsule: end to end
  int axis = 1;                    // capsule: 0 x, 1 y, 2 z
  std::span<const Vec3> vertices;  // mesh
  std::span<const int> indices;    // mesh: three per triangle
};

class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { SetShaping(center_, center); }
  bool IsTrigger() const { return isTrigger_; }
  // A trigger reports what enters it and stops nothing.
  void SetTrigger(bool trigger) { SetShaping(isTrigger_, trigger); }

  // The body this collider is part of, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // The collider's shape as it was authored.
  virtual ColliderShape Shape() const = 0;
  // The box around the collider in world space (exact for a box collider).
  OrientedBox WorldBox() const;
  // The axis-aligned box around the collider in world space.
  engine::Bounds Bounds() const;
  // The collider as a query shape where it stands now; none for a mesh.
  std::optional<PhysicsShape> WorldShape() const;

 protected:
  Collider();
  void Enabled() override;
  void Disabled() override;
  // Tells the physics world that Shape() now answers differently.
  void ShapeChanged();
  // Sets a field that shapes the collider.
  template <class T>
  void SetShaping(T& field, T value) {
    field = value;
    ShapeChanged();
  }

 private:
  friend class PhysicsScene;
  friend class PhysicsWorld;
  std::unique_ptr<ColliderState> state_;
  Vec3 center_{0};
  bool isTrigger_ = false;

  ENGINE_CLASS(Collider, Component, (), (), (center_, isTrigger_))
};

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { SetShaping(size_, size); }
  ColliderShape Shape() const override;

 private:
  Vec3 size_{1};
  ENGINE_CLASS(BoxCollider, Collider, (), (), (size_))
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { SetShaping(radius_, radius); }
  ColliderShape Shape() const override;

 private:
  float radius_ = 0.5f;
  ENGINE_CLASS(SphereCollider, Collider, (), (), (radius_))
};

// A cylinder with round ends along one axis of its node.
class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { SetShaping(radius_, radius); }
  // End to end, the round ends included; never below twice the radius.
  float Height() const { return height_; }
  void SetHeight(float height) { SetShaping(height_, height); }
  // 0 x, 1 y, 2 z.
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  ColliderShape Shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
  ENGINE_CLASS(CapsuleCollider, Collider, (), (), (radius_, height_, direction_))
};

// A static triangle mesh, for floors, walls and fixed furniture. It never joins a
// body: under a rigidbody it still stands alone and follows its own transform.
class MeshCollider final : public Collider {
 public:
  const std::vector<Vec3>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  // Three indices per triangle; throws ArgumentError on an index outside the vertices.
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  ColliderShape Shape() const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
  ENGINE_CLASS(MeshCollider, Collider, (), (), (vertices_, indices_))
};

}  // namespace engine
