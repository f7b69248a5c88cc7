/*
 * Forwards each call to the right pool: requests and filling find it by template and make it if
 * needed, returns find it by the copy, and the remaining calls act only on pools that exist.
 */
#include "orvane/core/PoolHelper.h"

#include "engine/scene/World.h"

namespace Orvane {

void PoolHelper::Populate(const engine::Node& prefab, int count, bool persistent) {
  // The flag has no effect if the template already has a pool, for instance from an earlier
  // Request, which makes a non-persistent one.
  Pool::GetPoolByPrefab(prefab, true, persistent)->Populate(count);
}

engine::Node& PoolHelper::Request(const engine::Node& prefab) { return Pool::GetPoolByPrefab(prefab)->Request(); }

engine::Node& PoolHelper::Request(const engine::Node& prefab, engine::Transform& parent, bool worldPositionStays) {
  return Pool::GetPoolByPrefab(prefab)->Request(parent, worldPositionStays);
}

engine::Node& PoolHelper::Request(const engine::Node& prefab, engine::Vec3 position, const engine::Quat& rotation) {
  return Pool::GetPoolByPrefab(prefab)->Request(position, rotation);
}

engine::Node& PoolHelper::Request(const engine::Node& prefab, engine::Vec3 position, const engine::Quat& rotation,
                                  engine::Transform& parent) {
  return Pool::GetPoolByPrefab(prefab)->Request(position, rotation, parent);
}

void PoolHelper::Return(engine::Node& instance) {
  if (auto pool = Pool::GetPoolByInstance(instance))
    pool->Return(instance);
  else
    engine::World::Current().Destroy(instance);
}

void PoolHelper::ReturnAll(const engine::Node& prefab) {
  // Passing false keeps this from making a pool just to find nothing to return.
  if (auto pool = Pool::GetPoolByPrefab(prefab, false)) pool->ReturnAll();
}

void PoolHelper::Clear(const engine::Node& prefab, bool destroy) {
  if (auto pool = Pool::GetPoolByPrefab(prefab, false)) pool->Clear(destroy);
}

void PoolHelper::ReturnAllPool() {
  for (const auto& pool : Pool::All()) pool->ReturnAll();
}

void PoolHelper::ClearAllPool() {
  // All gives a separate list of owners, so Clear can erase from the lookup during the loop and
  // each pool lives until its Clear ends.
  for (const auto& pool : Pool::All()) pool->Clear(true);
}

}  // namespace Orvane
