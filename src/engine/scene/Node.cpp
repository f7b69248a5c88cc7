/*
 * Links nodes into a tree and keeps each one's activeInHierarchy_ in step with its own flag, its
 * parent, its scene and its destruction. Creation, SetActive and SetParent end in
 * RefreshActivation, which compares the wanted state with the current one and runs Activate or
 * Deactivate, on the node's components first and then its children. Component hooks run inside
 * these calls and may change the tree, so the loops copy the child list and recheck state as they
 * go.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Node::Node(World& world, Scene& scene, std::string name) : world_(&world), scene_(&scene), name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
  World& world = World::Current();
  // A parent's scene wins; a root goes to the scene being built, if there is one, before the
  // active scene is considered.
  Scene& scene = parent ? parent->GetNode().GetScene() : (world.building_ ? *world.building_ : world.ActiveScene());
  Node& node = world.NewNode(scene, std::move(name), std::move(transform));
  if (parent) {
    node.parent_ = &parent->GetNode();
    parent->GetNode().children_.push_back(&node);
  } else {
    scene.roots_.push_back(&node);
  }
  node.RefreshActivation();
  return node;
}

World& Node::GetWorld() const { return *world_; }

void Node::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  ++world_->layersChanged_;
}

bool Node::IsDormant() const { return scene_->dormant_; }

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeError("Transform child out of bounds");
  return *children_[static_cast<size_t>(index)];
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void Node::RefreshActivation() {
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Nodes of a scene under construction stay inactive whatever their flags say, so their hooks
  // wait for a refresh after building_ has moved on.
  bool should = activeSelf_ && parentActive && !destroying_ && !scene_->dormant_ && scene_ != world_->building_;
  if (should == activeInHierarchy_) return;
  if (should)
    Activate();
  else
    Deactivate();
}

void Node::Activate() {
  // Set before any hook or child runs, because a child's refresh reads this flag from its parent.
  activeInHierarchy_ = true;
  // Components added by these calls run their own hooks when they are attached.
  size_t count = components_.size();
  // A Created or Enabled call may switch the node off again, which stops the loop; the index stays
  // valid if the vector grows.
  for (size_t i = 0; i < count && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (c.destroying_) continue;
    if (!c.created_) {
      // Marked before the call, so a hook that toggles the node cannot cause a second Created.
      c.created_ = true;
      if (c.GetType().Hooks() & kHookCreated) World::Guard(c, "Created", [&] { c.Created(); });
    }
    if (c.enabled_ && !c.live_ && activeInHierarchy_) world_->ComponentLive(c);
  }
  std::vector<Node*> children = children_;
  for (Node* child : children)
    if (activeInHierarchy_) child->RefreshActivation();
}

void Node::Deactivate() {
  activeInHierarchy_ = false;
  ++activationEpoch_;
  // By index: a Disabled call may add components to this node.
  for (size_t i = 0; i < components_.size(); ++i)  // NOLINT(modernize-loop-convert)
    if (components_[i]->live_) world_->ComponentDead(*components_[i]);
  std::vector<Node*> children = children_;
  for (Node* child : children) child->RefreshActivation();
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Node* p = parent; p; p = p->parent_)
    if (p == this) throw InvalidOperationError("a node cannot become a child of itself or of its descendants");
  Transform& t = *transform_;
  // The world pose depends on the parent chain, so it is read before the links change.
  Vec3 position = t.Position();
  Quat rotation = t.Rotation();
  Vec3 scale = t.LossyScale();

  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world_->RemoveRoot(*this);
  }
  parent_ = parent;
  Scene* scene = parent ? parent->scene_ : scene_;
  if (parent)
    parent->children_.push_back(this);
  else
    scene->roots_.push_back(this);
  // Descendants must change scene too, since each node holds its own scene pointer.
  if (scene != scene_) Walk([scene](Node& n) { n.scene_ = scene; });

  // When worldPositionStays is false no setter follows, so this alone drops the matrix computed
  // under the old parent.
  t.MarkDirty();
  if (worldPositionStays) {
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vec3 parentScale = parent ? parent->transform_->LossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent's scale
    // is 0, the 6 is kept.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t.SetLocalScale(
        {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)});
  }
  t.HierarchyChanged();
  // Comes last, so hooks started by the move see the final parent, scene and pose.
  RefreshActivation();
}

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  transform_->HierarchyChanged();
}

Component& Node::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Component> component(dynamic_cast<Component*>(type.Create()));
  if (!component) throw ArgumentError(std::string(type.Name()) + " is no component");
  Component& ref = *component;
  component->node_ = this;
  AttachComponent(std::move(component), true);
  return ref;
}

void Node::AttachComponent(std::unique_ptr<Component> component, bool callHooks) {
  component->node_ = this;
  Component& c = *component;
  // Stored before Created runs, so the hook can already find its component on the node. On an
  // inactive node created_ stays false, and Activate makes the call later.
  components_.push_back(std::move(component));
  if (!callHooks || !activeInHierarchy_) return;
  c.created_ = true;
  if (c.GetType().Hooks() & kHookCreated) World::Guard(c, "Created", [&] { c.Created(); });
  if (c.enabled_ && !c.live_ && activeInHierarchy_ && !c.destroying_) world_->ComponentLive(c);
}

void Node::Walk(const std::function<void(Node&)>& visit) {
  visit(*this);
  // The copy is taken after the visit, so children added by it are walked too.
  std::vector<Node*> children = children_;
  for (Node* child : children) child->Walk(visit);
}

Node* Node::FindChild(std::string_view name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Transform& Component::GetTransform() const { return node_->GetTransform(); }

World& Component::GetWorld() const { return *node_->world_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive node only the flag changes; Activate reads it when the node comes on.
  if (!node_ || !node_->activeInHierarchy_ || destroying_) return;
  if (enabled && !live_)
    node_->world_->ComponentLive(*this);
  else if (!enabled && live_)
    node_->world_->ComponentDead(*this);
}

}  // namespace engine
