/*
 * Passes request and return notices to the IPoolable parts of a copy, through a cached list, and
 * tells the pool when the copy is destroyed.
 */
#include "orvane/core/Poolable.h"

#include "engine/scene/Node.h"
#include "orvane/core/Pool.h"

namespace Orvane {
namespace {
template <void (IPoolable::*Notice)()>
void Tell(const std::vector<engine::Ref<engine::Component>>& parts) {
  // Parts are held as component references, so one destroyed since the search yields null and is
  // skipped.
  for (const auto& part : parts)
    if (auto* poolable = dynamic_cast<IPoolable*>(part.TryGet())) (poolable->*Notice)();
}
}  // namespace

const std::vector<engine::Ref<engine::Component>>& Poolable::Poolables() {
  if (poolables_.empty()) {
    std::vector<IPoolable*> found;
    // The true includes inactive children, which matters because a resting copy is inactive when
    // OnRequest first searches.
    GetNode().GetComponentsInChildren<IPoolable>(found, true);
    for (IPoolable* p : found) poolables_.emplace_back(dynamic_cast<engine::Component*>(p));
  }
  return poolables_;
}

void Poolable::OnRequest() { Tell<&IPoolable::OnRequest>(Poolables()); }
void Poolable::OnReturn() { Tell<&IPoolable::OnReturn>(Poolables()); }

void Poolable::Destroyed() { Pool::Remove(*this); }

}  // namespace Orvane
