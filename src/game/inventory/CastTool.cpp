/*
 * Casts a ray into one static buffer and picks the nearest hit from it; each cast overwrites the
 * buffer, so read the result before casting again.
 */
#include "game/inventory/CastTool.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

int CastTool::RaycastNonAlloc(const engine::Ray& ray, float distance, int32_t layerMask) {
  return engine::physics::Get().RaycastAll(ray, hits_, distance, engine::QueryFilter::Layers(layerMask));
}

int CastTool::RaycastNonAlloc(engine::Vec3 origin, engine::Vec3 direction, float distance, int32_t layerMask) {
  return RaycastNonAlloc(engine::Ray(origin, direction), distance, layerMask);
}

engine::RaycastHit CastTool::GetClosestHit(int count) {
  const engine::RaycastHit* closest = Closest(hits_, count);
  return closest ? *closest : engine::RaycastHit{};
}

const engine::RaycastHit* CastTool::Closest(std::span<const engine::RaycastHit> hits, int count) {
  if (count <= 0) return nullptr;
  const engine::RaycastHit* closest = &hits[0];
  // With distances 3, 2, 2 the strict comparison settles on the second hit. The size test stops
  // the walk when count is larger than the span.
  for (int i = 1; i < count && static_cast<size_t>(i) < hits.size(); ++i)
    if (hits[static_cast<size_t>(i)].distance < closest->distance) closest = &hits[static_cast<size_t>(i)];
  return closest;
}

}  // namespace game
