#pragma once
// The facade of the pools: finds or makes the pool of a template or of a data
// asset, and hands copies out and takes them back through it.

#include <type_traits>

#include "orvane/core/Pool.h"
#include "orvane/core/ScriptablePool.h"

namespace Orvane {

class PoolHelper {
 public:
  PoolHelper() = delete;

  // Adds resting copies; a pool made here takes the persistent flag, which spares
  // it ReturnAll, Clear and their all-pool forms.
  static void Populate(const engine::Node& prefab, int count, bool persistent = false);
  // A copy from the template's pool (made, not persistent, when it has none).
  static engine::Node& Request(const engine::Node& prefab);
  static engine::Node& Request(const engine::Node& prefab, engine::Transform& parent, bool worldPositionStays = true);
  static engine::Node& Request(const engine::Node& prefab, engine::Vec3 position, const engine::Quat& rotation);
  static engine::Node& Request(const engine::Node& prefab, engine::Vec3 position, const engine::Quat& rotation,
                               engine::Transform& parent);
  // The same; the copy's own T, or null when it has none (the copy stays out).
  template <class T, class... Placement>
    requires std::is_base_of_v<engine::Component, T>
  static T* Request(const engine::Node& prefab, Placement&&... placement) {
    return Request(prefab, std::forward<Placement>(placement)...).template GetComponent<T>();
  }
  // Back to its pool; an object that no pool made is destroyed.
  static void Return(engine::Node& instance);
  static void ReturnAll(const engine::Node& prefab);
  static void Clear(const engine::Node& prefab, bool destroy = true);
  static void ReturnAllPool();
  static void ClearAllPool();

  template <class T>
    requires std::is_base_of_v<engine::Asset, T>
  static void Populate(const T& source, int count) {
    ScriptablePool<T>::GetPoolByOriginal(source)->Populate(count);
  }
  template <class T>
    requires std::is_base_of_v<engine::Asset, T>
  static T& Request(const T& source) {
    return ScriptablePool<T>::GetPoolByOriginal(source)->Request();
  }
  // Back to its pool; a copy that no pool knows is destroyed.
  template <class T>
    requires std::is_base_of_v<engine::Asset, T>
  static void Return(T& copy) {
    if (auto pool = ScriptablePool<T>::GetPoolByInstance(copy))
      pool->Return(copy);
    else
      ScriptablePool<T>::Destroy(copy);
  }
  template <class T>
    requires std::is_base_of_v<engine::Asset, T>
  static void Clear(const T& source) {
    if (auto pool = ScriptablePool<T>::GetPoolByOriginal(source, false)) pool->Clear();
  }
};

}  // namespace Orvane
