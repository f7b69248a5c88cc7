/*
 * Measures a subtree from the leaves up and sets its rectangles from the top down, first for
 * widths and then for heights. MarkForRebuild climbs through the enclosing layout groups and
 * queues the topmost with the CanvasSystem, while Rebuild does the work at once. Both check the
 * rebuilding flag, so size changes made by controllers don't queue further layouts.
 */
#include "engine/ui/Layout.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool rebuilding = false;

// Which layout interfaces a component's class implements. A cast from a component across
// to an interface searches the class graph, comparing type names, and most components
// implement neither; the answer is kept for each class, so that only those that do are cast.
struct Roles {
  bool input = false, controller = false;
};

const Roles& RolesOf(const Component& component) {
  thread_local std::unordered_map<const std::type_info*, Roles> known;
  const std::type_info* type = &typeid(component);
  auto found = known.find(type);
  if (found == known.end())
    found = known
                .emplace(type, Roles{dynamic_cast<const LayoutInput*>(&component) != nullptr,
                                     dynamic_cast<const LayoutController*>(&component) != nullptr})
                .first;
  // References into an unordered_map survive later insertions, so a caller's reference stays valid
  // as more classes are added.
  return found->second;
}

template <class Interface, class C>
Interface* As(C& component) {
  constexpr bool kInput = std::is_same_v<std::remove_const_t<Interface>, LayoutInput>;
  const Roles& roles = RolesOf(component);
  if (!(kInput ? roles.input : roles.controller)) return nullptr;
  return dynamic_cast<Interface*>(&component);
}

// The winning value of one field among the node's live inputs.
float LayoutProperty(const RectTransform& rect, int axis, float LayoutSizes::* field, float fallback) {
  float value = fallback;
  int priority = -1 << 30;
  for (const auto& component : rect.GetNode().Components()) {
    auto* input = As<const LayoutInput>(*component);
    if (!input || !component->IsActiveAndEnabled()) continue;
    float v = input->GetLayoutSizes(axis).*field;
    if (v < 0) continue;
    int p = input->LayoutPriority();
    // A higher priority wins even with a smaller size, and on a tie the larger size wins. Sizes of
    // 64 at priority 0 and 40 at priority 1 give 40, but a negative size at priority 1 leaves 64.
    if (p > priority || (p == priority && v > value)) {
      value = v;
      priority = p;
    }
  }
  return value;
}

void CalculateInputs(Node& node, int axis) {
  if (!node.ActiveInHierarchy()) return;
  // Children go first, so that a parent's calculation can read their finished sizes.
  for (Node* child : node.Children()) CalculateInputs(*child, axis);
  for (const auto& component : node.Components())
    if (auto* input = As<LayoutInput>(*component); input && component->IsActiveAndEnabled())
      input->CalculateLayoutInput(axis);
}

void RunControllers(Node& node, int axis, bool selfControllers) {
  for (const auto& component : node.Components())
    if (auto* controller = As<LayoutController>(*component))
      if (component->IsActiveAndEnabled() && controller->ControlsSelf() == selfControllers) controller->SetLayout(axis);
}

void Control(Node& node, int axis) {
  if (!node.ActiveInHierarchy()) return;
  // The node settles its own size before its group arranges the children in it, and the children
  // follow once their rectangles are set.
  RunControllers(node, axis, true);
  RunControllers(node, axis, false);
  for (Node* child : node.Children()) Control(*child, axis);
}
}  // namespace

float AlignmentOnAxis(TextAnchor anchor, int axis) {
  // Relies on the order of the enumerators: MiddleRight is 5, so column 2 gives 1 and row 1 gives
  // 0.5.
  int index = static_cast<int>(anchor);
  int step = axis == 0 ? index % 3 : index / 3;  // column or row of the 3x3 grid of anchors
  return static_cast<float>(step) * 0.5f;
}

namespace layout {

float MinSize(const RectTransform& rect, int axis) { return LayoutProperty(rect, axis, &LayoutSizes::min, 0); }

float PreferredSize(const RectTransform& rect, int axis) {
  // The two may come from different inputs: a minimum of 50 and a preferred 30 give 50.
  return std::max(MinSize(rect, axis), LayoutProperty(rect, axis, &LayoutSizes::preferred, 0));
}

float FlexibleSize(const RectTransform& rect, int axis) {
  return LayoutProperty(rect, axis, &LayoutSizes::flexible, 0);
}

float MeasurePreferredSize(RectTransform& rect, int axis) {
  CalculateInputs(rect.GetNode(), 0);
  // Widths come first, as heights may depend on them. No controller runs here, so heights are
  // measured without laying the subtree out.
  if (axis == 1) CalculateInputs(rect.GetNode(), 1);
  return PreferredSize(rect, axis);
}

bool HasLayoutGroup(const Node& node) {
  for (const auto& component : node.Components())
    if (auto* controller = As<const LayoutController>(*component))
      if (component->IsActiveAndEnabled() && !controller->ControlsSelf()) return true;
  return false;
}

void Rebuild(RectTransform& rect) {
  Node& node = rect.GetNode();
  if (!node.ActiveInHierarchy() || rebuilding) return;
  // The destructor clears the flag even when a controller throws; otherwise later rebuilds would
  // all be skipped.
  struct Flag {
    Flag() { rebuilding = true; }
    ~Flag() { rebuilding = false; }
  } flag;
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(node, axis);
    Control(node, axis);
  }
}

void MarkForRebuild(RectTransform& rect) {
  if (rebuilding) return;
  CanvasSystem* system = CanvasSystem::Find();
  if (!system) return;
  RectTransform* root = &rect;
  // Climbs only while the parent has a live group: for a text in a row inside a column on a plain
  // panel, the column is queued.
  for (RectTransform* parent = rect.ParentRect(); parent && HasLayoutGroup(parent->GetNode());
       parent = parent->ParentRect())
    root = parent;
  system->QueueLayout(*root);
}

}  // namespace layout
}  // namespace engine
