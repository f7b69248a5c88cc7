#pragma once
// What the event system tells interface components about a finger, and the small
// interfaces a component implements to hear it. Events go to the nearest node
// at or above the one that was hit whose components take them.

#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/scene/Node.h"

namespace engine {

// One finger (or the mouse, which the host reports as a finger).
struct PointerEventData {
  int fingerId = 0;
  Vec2 position{0};        // screen pixels, y up
  Vec2 delta{0};           // since the last frame
  Vec2 pressPosition{0};   // where the finger went down
  Vec2 scrollDelta{0};     // wheel steps, for scroll events
  Ref<Node> hovered;       // the topmost interface node under the finger, if any
  Ref<Node> pointerEnter;  // the node that heard the last enter
  Ref<Node> pointerPress;  // the node that took the press
  Ref<Node> pointerDrag;   // the node that takes drags of this press
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag handler may start at once instead of after the finger moved a little.
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and release on the same receiver, with no drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Told at the press, before any drag, by the node that would take the drags.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected control (a focused text field) hears when it is selected and let go.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

namespace events {
// The live components of a node that implement a handler.
template <class H>
std::vector<H*> Handlers(const Node& node) {
  std::vector<H*> out;
  if (!node.ActiveInHierarchy()) return out;
  for (const auto& component : node.Components())
    if (auto* h = dynamic_cast<H*>(component.get()); h && component->IsActiveAndEnabled()) out.push_back(h);
  return out;
}
// The node itself or its nearest ancestor with a live handler of the kind; null when none.
template <class H>
Node* FindReceiver(Node* node) {
  for (; node; node = node->Parent())
    if (!Handlers<H>(*node).empty()) return node;
  return nullptr;
}
// Hands the event to every handler of the kind on the node; returns whether there was one.
template <class H, class... Params, class... Args>
bool Execute(Node& node, void (H::*method)(Params...), Args&&... args) {
  std::vector<H*> handlers = Handlers<H>(node);
  for (H* h : handlers) (h->*method)(args...);
  return !handlers.empty();
}
// Hands the event to the nearest receiver at or above the node; returns it, or null.
template <class H, class... Params, class... Args>
Node* ExecuteHierarchy(Node* node, void (H::*method)(Params...), Args&&... args) {
  Node* receiver = FindReceiver<H>(node);
  if (receiver) Execute(*receiver, method, args...);
  return receiver;
}
}  // namespace events

}  // namespace engine
