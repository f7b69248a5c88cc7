#include "engine/scene/TransformWatch.h"

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace engine {

TransformWatch::TransformWatch(World& world) : world_(world) {
  auto& slots = world_.watches_;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) continue;
    slots[i] = this;
    bit_ = static_cast<uint8_t>(1u << i);
    return;
  }
  throw InvalidOperationError("a world holds at most 8 transform watches");
}

TransformWatch::~TransformWatch() {
  // A later watch in this slot must be able to queue what this one held.
  for (ObjectId id : changed_)
    if (Transform* t = Ref<Transform>::FromId(id).TryGet()) t->queued_ &= static_cast<uint8_t>(~bit_);
  // Transforms keep this watch's bit; a change then finds the slot empty, or a later watch
  // that looks at the node and finds nothing of its own there.
  for (TransformWatch*& slot : world_.watches_)
    if (slot == this) slot = nullptr;
}

void TransformWatch::Watch(Transform& t) {
  t.watchers_ |= bit_;
  Add(t);
}

void TransformWatch::Add(Transform& t) {
  if (t.queued_ & bit_) return;
  t.queued_ |= bit_;
  changed_.push_back(t.Id());
}

void TransformWatch::Changed(Transform& t) {
  auto& slots = t.GetWorld().watches_;
  for (size_t i = 0; i < slots.size(); ++i)
    if ((t.watchers_ >> i & 1u) && slots[i]) slots[i]->Add(t);
}

void TransformWatch::Take(std::vector<Transform*>& changed) {
  changed.clear();
  for (ObjectId id : changed_) {
    Transform* t = Ref<Transform>::FromId(id).TryGet();
    if (!t) continue;
    t->queued_ &= static_cast<uint8_t>(~bit_);
    // Bringing the matrix up to date lets its next change reach the watches again.
    t->LocalToWorld();
    changed.push_back(t);
  }
  changed_.clear();
}

}  // namespace engine
