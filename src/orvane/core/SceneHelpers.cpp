/*
 * Free functions over nodes and transforms, built mainly on walks of the hierarchy. The layer
 * changers pass a callback to TraverseHierarchy, while the searches return as soon as a match is
 * found. Walks with a depth limit lower it by one per level and stop on exactly zero, so a
 * negative limit moves away from zero and does not cut them short.
 */
#include "orvane/core/SceneHelpers.h"

#include <deque>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "orvane/core/App.h"

namespace Orvane::C {

DelayHandlePtr Delay(engine::Component& target, float duration, std::function<void()> onComplete,
                     std::function<void(float)> onUpdate, bool isLooped, bool useRealTime) {
  return App::Delay(&target, duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime);
}

void Destroy(engine::Node& node) { node.GetWorld().Destroy(node); }

void RemoveAllChildren(engine::Transform& transform, bool force) {
  engine::World& world = transform.GetWorld();
  const bool now = force || !world.App().isPlaying;
  // Counting down keeps the remaining indexes valid when a child leaves the list at once; counting
  // up would then skip siblings.
  for (int i = transform.ChildCount() - 1; i >= 0; --i) {
    engine::Node& child = transform.Child(i)->GetNode();
    now ? world.DestroyImmediate(child) : world.Destroy(child);
  }
}

void RemoveAllChildren(engine::Node& node) { RemoveAllChildren(node.GetTransform(), false); }

engine::Transform* FindDeepChildBreadthFirst(engine::Transform& root, std::string_view transformName) {
  std::deque<engine::Transform*> queue{&root};
  while (!queue.empty()) {
    engine::Transform* t = queue.front();
    queue.pop_front();
    if (t->GetNode().Name() == transformName) return t;
    // Children join the back while the front is tested, so one level is finished before the next
    // begins.
    for (int i = 0; i < t->ChildCount(); ++i) queue.push_back(t->Child(i));
  }
  return nullptr;
}

engine::Transform* FindDeepChildDepthFirst(engine::Transform& root, std::string_view transformName) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    engine::Transform& child = *root.Child(i);
    // Each child's subtree is searched before its next sibling, so a deep match in an earlier
    // branch wins over a shallow one in a later branch.
    if (child.GetNode().Name() == transformName) return &child;
    if (engine::Transform* found = FindDeepChildDepthFirst(child, transformName)) return found;
  }
  return nullptr;
}

void ChangeLayersRecursively(engine::Transform& transform, std::string_view layerName) {
  TraverseHierarchy(
      transform, [layerName](engine::Transform& t) { t.GetNode().SetLayer(engine::layers::NameToLayer(layerName)); });
}

void ChangeLayersRecursively(engine::Transform& transform, int layerIndex) {
  TraverseHierarchy(transform, [layerIndex](engine::Transform& t) { t.GetNode().SetLayer(layerIndex); });
}

void TraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                       int depthLimit) {
  operate(root);
  // With a limit of 1 the children are called with 0: they are operated on, but their own children
  // are not.
  if (depthLimit == 0) return;
  // Read after `operate` has run on this node, so children it adds here are visited; `operate`
  // must not remove children while they are being walked, or the index can pass the end.
  const int count = root.ChildCount();
  for (int i = 0; i < count; ++i) TraverseHierarchy(*root.Child(i), operate, depthLimit - 1);
}

void InverseTraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                              int depthLimit) {
  if (depthLimit != 0)
    for (int i = 0; i < root.ChildCount(); ++i) InverseTraverseHierarchy(*root.Child(i), operate, depthLimit - 1);
  operate(root);
}

engine::Transform* SearchHierarchy(engine::Transform& root, const std::function<bool(engine::Transform&)>& match,
                                   int depthLimit) {
  if (match(root)) return &root;
  // Tested after the match, so a limit of 0 still checks the root.
  if (depthLimit == 0) return nullptr;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (engine::Transform* found = SearchHierarchy(*root.Child(i), match, depthLimit - 1)) return found;
  return nullptr;
}

}  // namespace Orvane::C
