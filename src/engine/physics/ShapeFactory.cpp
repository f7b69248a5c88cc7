/*
 * Builds the Bullet shape for a collider at a given scale, with the scale baked into the
 * dimensions or, for a mesh, set as local scaling. Boxes, spheres and capsules take the scale's
 * absolute value and a minimum size; a mesh also leaves its triangle array in the ColliderState.
 */
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/BulletSupport.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Bullet rounds a box's corners by its margin; a small one keeps overlap tests near exact.
constexpr float kBoxMargin = 0.005f;
// Shapes thinner than this are widened to it, so that a flat box still collides.
constexpr float kMinExtent = 0.001f;

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& shape, Vec3 scale) {
  Vec3 s = glm::abs(scale);
  // The radius follows the larger scale across the axis. Radius 0.5 and height 2 along y at scale
  // (1, 2, 3) give radius 1.5 and a cylinder of 2 * 2 - 3 = 1; a height below two radii leaves a
  // sphere.
  float radius = std::max(shape.radius * std::max(s[(shape.axis + 1) % 3], s[(shape.axis + 2) % 3]), kMinExtent);
  float cylinder = std::max(shape.height * s[shape.axis] - 2 * radius, 0.0f);
  if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> MakeMesh(const ColliderShape& shape, Vec3 scale, ColliderState& state) {
  if (shape.indices.empty()) return std::make_unique<btEmptyShape>();
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(shape.indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(shape.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(shape.vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  // The shape only points at this array, so the state must keep it for as long as the shape lives.
  state.mesh = std::make_unique<btTriangleIndexVertexArray>();
  state.mesh->addIndexedMesh(part, PHY_INTEGER);
  auto mesh = std::make_unique<btBvhTriangleMeshShape>(state.mesh.get(), true);
  // The sign of the scale is kept here, so a negative one mirrors the mesh.
  mesh->setLocalScaling(ToBt(scale));
  return mesh;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, Vec3 scale, ColliderState& state) {
  ColliderShape shape = collider.Shape();
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      Vec3 half = glm::max(shape.size * 0.5f * glm::abs(scale), Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The margin lies inside the box and must not exceed a half extent: a box flattened to 0.001
      // gets 0.001, not 0.005.
      box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      Vec3 s = glm::abs(scale);
      // A sphere cannot be stretched, so the largest axis decides.
      return std::make_unique<btSphereShape>(std::max(shape.radius * std::max({s.x, s.y, s.z}), kMinExtent));
    }
    case ColliderShape::Kind::Capsule:
      return MakeCapsule(shape, scale);
    case ColliderShape::Kind::Mesh:
      return MakeMesh(shape, scale, state);
  }
  return std::make_unique<btEmptyShape>();
}

}  // namespace engine
