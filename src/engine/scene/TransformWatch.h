#pragma once
// Collects the transforms, among those it watches, whose world matrix may have changed,
// so that a system can keep in step with them without visiting every one it knows.
// A transform counts as changed exactly when its change stamp would grow.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Transform;
class World;

class TransformWatch {
 public:
  // How many watches a world can hold at once.
  static constexpr int kMaxWatches = 8;

  explicit TransformWatch(World& world);
  ~TransformWatch();
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

  // Watches `t` for the rest of its life; it counts as changed at once.
  void Watch(Transform& t);
  // Replaces `changed` with what changed since the last call, each transform once in the
  // order of its first change, leaving out those since destroyed; then collects afresh.
  void Take(std::vector<Transform*>& changed);

 private:
  friend class Transform;
  // Called by a watched transform whose world matrix became stale.
  static void Changed(Transform& t);
  void Add(Transform& t);

  World& world_;
  uint8_t bit_ = 0;
  std::vector<ObjectId> changed_;
};

}  // namespace engine
