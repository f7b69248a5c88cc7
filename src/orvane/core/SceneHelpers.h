#pragma once
// Helpers on scene objects: finding or adding a component, a timer owned by a
// component, destruction, walking and searching the hierarchy, and layers.

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "orvane/core/DelayHandle.h"

namespace Orvane::C {

// The object's T, or a new one added when it has none.
template <class T>
T& GetOrAddComponent(engine::Node& source) {
  if (T* found = source.GetComponent<T>()) return *found;
  return source.AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(const engine::Component& source) {
  return GetOrAddComponent<T>(source.GetNode());
}

// App::Delay owned by `target`: it ends without completing once `target` is destroyed.
DelayHandlePtr Delay(engine::Component& target, float duration, std::function<void()> onComplete,
                     std::function<void(float)> onUpdate = {}, bool isLooped = false, bool useRealTime = false);

// At the end of the frame.
void Destroy(engine::Node& node);
// Last child first: at once when forced or outside play, else at the end of the frame.
void RemoveAllChildren(engine::Transform& transform, bool force = false);
void RemoveAllChildren(engine::Node& node);

// Breadth-first from `root` itself; the shallowest match, or null.
engine::Transform* FindDeepChildBreadthFirst(engine::Transform& root, std::string_view transformName);
// Depth-first below `root` (never `root` itself); the first match in pre-order, or null.
engine::Transform* FindDeepChildDepthFirst(engine::Transform& root, std::string_view transformName);

// The layer of the whole subtree, in pre-order; the name is looked up at every node.
void ChangeLayersRecursively(engine::Transform& transform, std::string_view layerName);
void ChangeLayersRecursively(engine::Transform& transform, int layerIndex);

// Pre-order to `depthLimit` levels below the root (0: the root alone; negative: no limit).
// The child count is read once per node, before its children are visited.
void TraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                       int depthLimit = -1);
// Post-order: the children first, then the root.
void InverseTraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                              int depthLimit = -1);
// The first transform in pre-order that matches, or null.
engine::Transform* SearchHierarchy(engine::Transform& root, const std::function<bool(engine::Transform&)>& match,
                                   int depthLimit = -1);

}  // namespace Orvane::C
