#pragma once
// The pool of one template: inactive copies rest in it, a request hands one out
// (making a new one when none rests), and a return takes it back, reset.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Node.h"
#include "orvane/core/Poolable.h"

namespace Orvane {

class Pool : public std::enable_shared_from_this<Pool> {
 public:
  static constexpr size_t INITIAL_SIZE = 128;

  // The template's pool, made (with the persistent flag) when it has none and
  // `create` is set; null otherwise.
  static std::shared_ptr<Pool> GetPoolByPrefab(const engine::Node& prefab, bool create = true, bool persistent = false);
  // The pool that made the copy, or null.
  static std::shared_ptr<Pool> GetPoolByInstance(const engine::Node& instance);
  // Forgets a copy that is being destroyed.
  static void Remove(const engine::Node& instance);
  static void Remove(const Poolable& marker);
  // Every pool that still serves its template.
  static std::vector<std::shared_ptr<Pool>> All();

  // Adds resting copies; they get no return notification.
  void Populate(int count);
  // Forgets the template and its resting copies (destroying them when asked);
  // a persistent pool ignores it. Copies handed out stay known to the cleared pool.
  void Clear(bool destroy = true);
  // Takes back every copy handed out; a persistent pool ignores it.
  void ReturnAll();
  bool IsCleared() const { return cleared_; }
  bool IsPersistent() const { return persistent_; }

  // A resting or new copy, told it is requested and activated, then placed.
  engine::Node& Request();
  engine::Node& Request(engine::Transform& parent, bool worldPositionStays = true);
  engine::Node& Request(engine::Vec3 position, const engine::Quat& rotation);
  engine::Node& Request(engine::Vec3 position, const engine::Quat& rotation, engine::Transform& parent);
  // Told it returns, deactivated, moved to the scene's top level with the
  // template's rotation and scale, and put to rest. A resting copy is left as it
  // is; a copy of a cleared pool is destroyed.
  void Return(engine::Node& instance);

  // Made by GetPoolByPrefab only.
  Pool(const engine::Node& prefab, bool persistent);

 private:
  Poolable& GetInstance();
  Poolable& CreateInstance();
  engine::Node& HandOut();

  engine::ObjectId sourceId_;  // its key, also once the template is gone
  engine::Ref<const engine::Node> source_;
  engine::Ref<Poolable> prototype_;
  std::vector<engine::Ref<Poolable>> insidePoolableInstances_;
  std::unordered_set<engine::Ref<Poolable>> outsidePoolableInstances_;
  engine::Quat rotation_;
  engine::Vec3 scale_;
  bool prototypeIsNotSource_ = false;
  bool persistent_;
  bool cleared_ = false;
};

}  // namespace Orvane
