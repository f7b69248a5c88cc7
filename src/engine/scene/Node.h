#pragma once
// A node of the scene: a name, a tag, a layer, an active flag, a transform,
// components and children. The world owns every node; destroy it with Destroy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class Node final : public Object {
 public:
  ~Node() override;

  // A new node in the active scene (or under `parent`), with a plain transform
  // or, for interface nodes, a rectangle.
  template <class TransformT = Transform>
  static Node& Create(std::string name, Transform* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activation runs Created and Enabled (or Disabled) of the whole subtree inside the call.
  void SetActive(bool active);
  // A template's nodes are dormant: never active, never called.
  bool IsDormant() const;
  bool IsBeingDestroyed() const { return destroying_; }

  Transform& GetTransform() const { return *transform_; }
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  const std::vector<Node*>& Children() const { return children_; }
  void SetParent(Node* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  Scene& GetScene() const { return *scene_; }
  World& GetWorld() const;

  // Adds a component; `init` sets its fields before its Created call.
  template <class T>
  T& AddComponent(const std::function<void(T&)>& init = {});
  Component& AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Depth-first over this node and its descendants.
  void Walk(const std::function<void(Node&)>& visit);
  Node* FindChild(std::string_view name) const;

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  friend class Transform;
  Node(World& world, Scene& scene, std::string name);
  static Node& CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
  void AttachComponent(std::unique_ptr<Component> component, bool callHooks);
  void RefreshActivation();
  void Activate();
  void Deactivate();
  void MarkChildrenDirty();

  World* world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  uint32_t activationEpoch_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;

 public:
  // Grows each time the node leaves the active hierarchy (routines end with it).
  uint32_t ActivationEpoch() const { return activationEpoch_; }
};

template <class TransformT>
Node& Node::Create(std::string name, Transform* parent) {
  return CreateWith(std::make_unique<TransformT>(), std::move(name), parent);
}

template <class T>
T& Node::AddComponent(const std::function<void(T&)>& init) {
  auto component = std::make_unique<T>();
  T& ref = *component;
  component->node_ = this;
  if (init) init(ref);
  AttachComponent(std::move(component), true);
  return ref;
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
  return nullptr;
}

template <class T>
void Node::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !IsDormant()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Node* child : children_)
    if (includeInactive || child->activeSelf_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return;
  GetComponents<T>(out);
  for (Node* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return node_->GetComponentInParent<T>();
}

}  // namespace engine
