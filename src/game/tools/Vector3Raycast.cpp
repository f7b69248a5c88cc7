/*
 * Turns the segment from before to now into a direction and a length, then casts a ray along it
 * through the physics world. Calculate has to run again after either end point changes, since the
 * casts read the stored direction and distance and not the new end point.
 */
#include "game/tools/Vector3Raycast.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

void Vector3Raycast::Reset() {
  before = now = direction = engine::Vec3(0);
  hited = false;
  distance = 0;
}

void Vector3Raycast::Calculate(float distanceOffset) {
  engine::Vec3 step = now - before;
  direction = step / glm::length(step);
  distance = glm::length(step) + distanceOffset;
}

bool Vector3Raycast::Raycast(int32_t layerMask, engine::QueryTriggers triggerInteraction) {
  return Cast(distance, layerMask, triggerInteraction, false);
}

bool Vector3Raycast::Raycast(int32_t layerMask) {
  return Cast(distance, layerMask, engine::QueryTriggers::UseGlobal, true);
}

bool Vector3Raycast::Raycast(float distanceOffset, int32_t layerMask) {
  return Cast(distance + distanceOffset, layerMask, engine::QueryTriggers::UseGlobal, true);
}

bool Vector3Raycast::Cast(float length, int32_t layerMask, engine::QueryTriggers triggers, bool makeUpMiss) {
  // The negated test refuses a NaN length as well as zero and negative ones; hit and hited then
  // keep their earlier values.
  if (!(length > 0)) return false;
  std::optional<engine::RaycastHit> found = engine::physics::Get().Raycast(
      engine::Ray{before, direction}, length, engine::QueryFilter::Layers(layerMask, triggers));
  hited = found.has_value();
  if (found) {
    hit = *found;
  } else if (makeUpMiss) {
    hit = engine::RaycastHit{};
    hit.distance = length;
    hit.normal = -direction;
    hit.point = now + direction * length;
    hit.triangleIndex = 0;
  }
  return hited;
}

}  // namespace game
