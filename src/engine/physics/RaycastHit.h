#pragma once
// What the physics queries take and give back: the filter of a query, the shape
// it sweeps or tests, and the record of one hit.

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Every layer but "Ignore Raycast" (layer 2): what rays see unless told otherwise.
inline constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whether a query sees trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

// Which colliders a query considers.
struct QueryFilter {
  int32_t layers = kDefaultRaycastLayers;
  QueryTriggers triggers = QueryTriggers::UseGlobal;
  // Colliders of this body are skipped (a character casting from inside itself).
  ObjectId ignoreBody;

  static QueryFilter Layers(int32_t layers, QueryTriggers triggers = QueryTriggers::UseGlobal) {
    QueryFilter filter;
    filter.layers = layers;
    filter.triggers = triggers;
    return filter;
  }
};

// The shape that a cast sweeps or an overlap test places, in world space.
struct PhysicsShape {
  enum class Kind { Sphere, Box, Capsule };
  Kind kind = Kind::Sphere;
  Vec3 center{0};       // sphere and box; a capsule's centre is the middle of its segment
  Vec3 halfExtents{0};  // box
  Quat rotation{1, 0, 0, 0};
  float radius = 0;      // sphere and capsule
  float halfHeight = 0;  // capsule: half the segment between the two sphere centres, along the rotation's y

  static PhysicsShape Sphere(Vec3 center, float radius);
  static PhysicsShape Box(Vec3 center, Vec3 halfExtents, const Quat& rotation = Quat(1, 0, 0, 0));
  // A capsule by the centres of its two end spheres.
  static PhysicsShape Capsule(Vec3 point1, Vec3 point2, float radius);
};

// One hit of a ray or a cast. A made-up hit leaves the references empty.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, when it has one
  Ref<Transform> transform;  // the body's transform, else the collider's
  int triangleIndex = -1;    // the triangle of a mesh collider that was hit
};

// How to move one collider out of another: along `direction` by `distance`.
struct Penetration {
  Vec3 direction{0};
  float distance = 0;
};

}  // namespace engine
