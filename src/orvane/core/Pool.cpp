/*
 * Keeps one pool per template and reuses its copies. Two static lookups share ownership of the
 * pools: one leads from a template's id to its pool, the other from a copy's id to the pool that
 * made it. A copy moves between a stack of resting markers and a set of markers handed out;
 * requests take from the stack or instantiate the prototype, and Return puts the copy back.
 * Clearing a pool ends its service to the template, but copies still out keep it alive through the
 * second lookup, so that their return finds it and destroys them.
 */
#include "orvane/core/Pool.h"

#include <ranges>

#include "engine/scene/World.h"

namespace Orvane {
namespace {

// Expected numbers of templates and of copies, so the lookups rarely grow.
constexpr size_t kPrefabLookupCapacity = 64;
constexpr size_t kInstanceLookupCapacity = 512;

using Lookup = std::unordered_map<engine::ObjectId, std::shared_ptr<Pool>>;

// Built at first call, so other static objects may use it during their own construction.
Lookup& PrefabLookup() {
  static Lookup lookup(kPrefabLookupCapacity);
  return lookup;
}

// Each copy's pool, by the copy's node.
Lookup& InstanceLookup() {
  static Lookup lookup(kInstanceLookupCapacity);
  return lookup;
}

// An inactive copy of the template that survives scene changes, with a marker.
// It is made under an inactive holder, so that its components never start: a
// part that returns its object after a time would otherwise return, and so
// destroy, the pool's prototype.
Poolable& MakePrototype(const engine::Node& prefab) {
  engine::World& world = engine::World::Current();
  engine::Node& holder = engine::Node::Create("Pool holder");
  holder.SetActive(false);
  engine::Node& copy = world.Instantiate(prefab, &holder.GetTransform());
  // The copy's own flag must be off before it leaves the inactive holder, or leaving would
  // activate it; it must leave before the holder is destroyed, or it would go with it.
  copy.SetActive(false);
  copy.SetParent(nullptr, false);
  world.DestroyImmediate(holder);
  world.DontDestroyOnLoad(copy);
  return copy.AddComponent<Poolable>();
}

}  // namespace

Pool::Pool(const engine::Node& prefab, bool persistent)
    : sourceId_(prefab.Id()),
      source_(&prefab),
      prototype_(prefab.GetComponent<Poolable>()),
      rotation_(prefab.GetTransform().Rotation()),
      scale_(prefab.GetTransform().LocalScale()),
      persistent_(persistent) {
  // A template that carries its own marker serves as the prototype itself; otherwise a separate
  // one is made, and the flag tells Clear that the pool must destroy it.
  if (!prototype_) {
    prototype_ = &MakePrototype(prefab);
    prototypeIsNotSource_ = true;
  }
  insidePoolableInstances_.reserve(INITIAL_SIZE);
  outsidePoolableInstances_.reserve(INITIAL_SIZE);
}

std::shared_ptr<Pool> Pool::GetPoolByPrefab(const engine::Node& prefab, bool create, bool persistent) {
  auto it = PrefabLookup().find(prefab.Id());
  // An existing pool is returned as it is: the persistent flag counts only when the pool is made.
  if (it != PrefabLookup().end()) return it->second;
  if (!create) return nullptr;
  auto pool = std::make_shared<Pool>(prefab, persistent);
  PrefabLookup()[prefab.Id()] = pool;
  return pool;
}

std::shared_ptr<Pool> Pool::GetPoolByInstance(const engine::Node& instance) {
  auto it = InstanceLookup().find(instance.Id());
  return it == InstanceLookup().end() ? nullptr : it->second;
}

void Pool::Remove(const engine::Node& instance) {
  if (const Poolable* marker = instance.GetComponent<Poolable>()) Remove(*marker);
}

void Pool::Remove(const Poolable& marker) {
  auto it = InstanceLookup().find(marker.GetNode().Id());
  if (it == InstanceLookup().end()) return;
  // Only the set is updated here; a resting copy's reference stays in the stack until GetInstance
  // finds it dead. The lookup entry goes last because it may be the pool's last owner.
  it->second->outsidePoolableInstances_.erase(engine::Ref<Poolable>::FromId(marker.Id()));
  InstanceLookup().erase(it);
}

std::vector<std::shared_ptr<Pool>> Pool::All() {
  std::vector<std::shared_ptr<Pool>> pools;
  for (const auto& [prefab, pool] : PrefabLookup()) pools.push_back(pool);
  return pools;
}

Poolable& Pool::CreateInstance() {
  engine::Node& copy = engine::World::Current().Instantiate(prototype_->GetNode());
  InstanceLookup()[copy.Id()] = shared_from_this();
  return *copy.GetComponent<Poolable>();
}

void Pool::Populate(int count) {
  for (int i = 0; i < count; ++i) {
    Poolable& marker = CreateInstance();
    // A template with its own marker may be active, and so may its copies, hence the explicit
    // switch.
    marker.GetNode().SetActive(false);
    insidePoolableInstances_.emplace_back(&marker);
  }
}

Poolable& Pool::GetInstance() {
  Poolable* marker = nullptr;
  // The stack is last in, first out: after A and then B return, the next request gets B. The loop
  // ends at the first live marker or an empty stack.
  while (!marker && !insidePoolableInstances_.empty()) {
    marker = insidePoolableInstances_.back().TryGet();  // destroyed while resting: dropped
    insidePoolableInstances_.pop_back();
  }
  if (!marker) marker = &CreateInstance();
  // The parts hear of the request while the copy is still inactive, so they can reset themselves
  // before they are enabled.
  marker->OnRequest();
  marker->GetNode().SetActive(true);
  return *marker;
}

engine::Node& Pool::HandOut() {
  Poolable& marker = GetInstance();
  outsidePoolableInstances_.emplace(&marker);
  return marker.GetNode();
}

engine::Node& Pool::Request() { return HandOut(); }

engine::Node& Pool::Request(engine::Transform& parent, bool worldPositionStays) {
  engine::Node& copy = HandOut();
  copy.SetParent(&parent.GetNode(), worldPositionStays);
  return copy;
}

engine::Node& Pool::Request(engine::Vec3 position, const engine::Quat& rotation) {
  engine::Node& copy = HandOut();
  copy.GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

engine::Node& Pool::Request(engine::Vec3 position, const engine::Quat& rotation, engine::Transform& parent) {
  // Placed before it is attached, and attached with its world placement kept, so position and
  // rotation are world values whatever the parent's transform.
  engine::Node& copy = Request(position, rotation);
  copy.SetParent(&parent.GetNode(), true);
  return copy;
}

void Pool::Return(engine::Node& instance) {
  if (cleared_) {
    // Its pool has no resting stack any more.
    engine::World::Current().Destroy(instance);
    return;
  }
  auto* marker = instance.GetComponent<Poolable>();
  // A resting copy must not rest twice: the pool would hand it out twice.
  if (!marker || !outsidePoolableInstances_.contains(marker)) return;
  // The parts are told while the copy is still active and under its parent. Rotation and scale are
  // reset after detaching, so the former parent has no influence on them.
  marker->OnReturn();
  instance.SetActive(false);
  instance.SetParent(nullptr, true);
  instance.GetTransform().SetRotation(rotation_);
  instance.GetTransform().SetLocalScale(scale_);
  insidePoolableInstances_.emplace_back(marker);
  outsidePoolableInstances_.erase(marker);
}

void Pool::ReturnAll() {
  if (persistent_) return;
  // Return erases from the set, so the loop walks a copy of it.
  std::vector<engine::Ref<Poolable>> out(outsidePoolableInstances_.begin(), outsidePoolableInstances_.end());
  for (const auto& marker : out)
    if (Poolable* m = marker.TryGet()) Return(m->GetNode());
  outsidePoolableInstances_.clear();
}

void Pool::Clear(bool destroy) {
  if (persistent_) return;
  engine::World& world = engine::World::Current();
  // From here on a request for the same template makes a new pool.
  PrefabLookup().erase(sourceId_);
  for (const auto& instance : insidePoolableInstances_ | std::views::reverse) {
    Poolable* marker = instance.TryGet();
    if (!marker) continue;
    // Only resting copies leave the lookup; those handed out keep their entries, which lead Return
    // to the cleared pool.
    InstanceLookup().erase(marker->GetNode().Id());
    if (destroy) world.Destroy(marker->GetNode());
  }
  if (prototypeIsNotSource_)
    if (Poolable* prototype = prototype_.TryGet()) world.Destroy(prototype->GetNode());
  source_ = nullptr;
  prototype_ = nullptr;
  insidePoolableInstances_ = {};
  cleared_ = true;
}

}  // namespace Orvane
