/*
 * Runs each finger through press, hover, drag and release, with its state kept in a Pointer until
 * the frame after it ends. Process raycasts once per touch and stores the hit in the event data;
 * the later steps work from that hit and from the receivers Press recorded. Nodes are held as Ref
 * handles and looked up again, because a handler may destroy them. The selection is shared by all
 * fingers, while press counts are kept per finger.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {
// Two presses on one receiver this close together count as a double click.
constexpr double kDoubleClickSeconds = 0.3;
// A drag starts after the finger moves this share of the screen's shorter side.
constexpr float kDragThresholdFraction = 0.008f;
constexpr float kMinDragThresholdPixels = 6;

// Climbing from a, the first node also found on the way up from b is the deepest shared one; the
// result is null when either is null or the trees differ.
Node* CommonAncestor(Node* a, Node* b) {
  for (Node* x = a; x; x = x->Parent())
    for (Node* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(const Input& input, CanvasSystem& canvases) : input_(input), canvases_(canvases) {}

EventSystem* EventSystem::Find() { return World::Exists() ? World::Current().FindModule<EventSystem>() : nullptr; }

EventSystem& EventSystem::Get() { return World::Current().GetModule<EventSystem>(); }

float EventSystem::DragThreshold() const {
  Vec2 screen = input_.ScreenSize();
  // On 1920 by 1080 this gives 8.64 pixels; on 1280 by 720 the share is 5.76, so the minimum of 6
  // applies.
  return std::max(kMinDragThresholdPixels, std::min(screen.x, screen.y) * kDragThresholdFraction);
}

void EventSystem::Process() {
  // Fingers released last frame, or gone without a release, start afresh when they come back.
  const auto& touches = input_.Touches();
  std::erase_if(pointers_, [&](const auto& entry) {
    return entry.second.ended ||
           std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == entry.first; });
  });
  for (const Touch& touch : touches) {
    Pointer& pointer = pointers_[touch.fingerId];
    PointerEventData& data = pointer.data;
    data.fingerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    data.hovered = Raycast(touch.position);
    lastPosition_ = touch.position;
    pointer.ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    ProcessTouch(data, static_cast<int>(touch.phase));
  }
  if (input_.ScrollDelta() != 0) Scroll(input_.ScrollDelta());
}

void EventSystem::ProcessTouch(PointerEventData& data, int phase) {
  auto touchPhase = static_cast<TouchPhase>(phase);
  // A touch that began also runs on into Hover and Drag, which find nothing to do: Press has
  // already set pointerEnter and zeroed the delta.
  if (touchPhase == TouchPhase::Began) Press(data);
  if (touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Canceled) {
    Release(data);
    return;
  }
  Hover(data, data.hovered.TryGet());
  Drag(data);
}

bool EventSystem::IsPointerOverInterface(int fingerId) const {
  for (const auto& [id, pointer] : pointers_)
    if ((fingerId < 0 || id == fingerId) && pointer.data.hovered) return true;
  return false;
}

void EventSystem::Press(PointerEventData& data) {
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.delta = Vec2(0);
  Node* over = data.hovered.TryGet();
  Hover(data, over);
  if (events::FindReceiver<SelectHandler>(over) != Selected()) SetSelected(nullptr);
  Node* pressed = events::ExecuteHierarchy(over, &PointerDownHandler::OnPointerDown, data);
  // With no down handler the click receiver takes the press, so that Release can match it.
  if (!pressed) pressed = events::FindReceiver<PointerClickHandler>(over);
  double now = World::Current().GetTime().unscaledTime;
  LastPress& last = lastPresses_[data.fingerId];
  // Each press is compared with the one before it: presses on one node at 10.0, 10.2 and 10.4
  // seconds count 1, 2 and 3, and one at 10.8 starts again at 1.
  bool again = pressed && Ref<Node>(pressed) == last.node && now - last.time < kDoubleClickSeconds;
  last = {pressed, now, again ? last.count + 1 : 1};
  data.clickCount = last.count;
  data.clickTime = now;
  data.pointerPress = pressed;
  Node* drag = events::FindReceiver<DragHandler>(over);
  data.pointerDrag = drag;
  // Sent before any movement, so the receiver can clear useDragThreshold and have the first
  // movement start the drag.
  if (drag) events::Execute(*drag, &InitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void EventSystem::Release(PointerEventData& data) {
  Node* pressed = data.pointerPress.TryGet();
  if (pressed) events::Execute(*pressed, &PointerUpHandler::OnPointerUp, data);
  Node* clickReceiver = events::FindReceiver<PointerClickHandler>(data.hovered.TryGet());
  // The click needs the finger to be over the same receiver that took the press, and Drag to have
  // left the press eligible.
  if (pressed && pressed == clickReceiver && data.eligibleForClick)
    events::Execute(*pressed, &PointerClickHandler::OnPointerClick, data);
  if (Node* drag = data.pointerDrag.TryGet(); drag && data.dragging)
    events::Execute(*drag, &EndDragHandler::OnEndDrag, data);
  data.dragging = false;
  data.pointerDrag = nullptr;
  Hover(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
  Node* drag = data.pointerDrag.TryGet();
  if (!drag || data.delta == Vec2(0)) return;
  if (!data.dragging &&
      (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= DragThreshold())) {
    events::Execute(*drag, &BeginDragHandler::OnBeginDrag, data);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // The press turned into a drag: whatever took the press is let go, and clicks nothing.
  if (Node* pressed = data.pointerPress.TryGet(); pressed && pressed != drag) {
    events::Execute(*pressed, &PointerUpHandler::OnPointerUp, data);
    data.pointerPress = nullptr;
  }
  // Cleared even when press and drag share a node, so that node still gets its pointer up on
  // release but no click.
  data.eligibleForClick = false;
  if (Node* still = data.pointerDrag.TryGet()) events::Execute(*still, &DragHandler::OnDrag, data);
}

void EventSystem::Hover(PointerEventData& data, Node* target) {
  Node* old = data.pointerEnter.TryGet();
  if (old == target) return;
  Node* common = CommonAncestor(old, target);
  // Exits climb from the old node and enters climb from the new one, both stopping below the
  // shared ancestor: moving between two buttons of one panel sends the panel neither.
  for (Node* n = old; n && n != common; n = n->Parent()) events::Execute(*n, &PointerExitHandler::OnPointerExit, data);
  data.pointerEnter = target;
  for (Node* n = target; n && n != common; n = n->Parent())
    events::Execute(*n, &PointerEnterHandler::OnPointerEnter, data);
}

void EventSystem::Scroll(float steps) {
  PointerEventData data;
  data.position = lastPosition_;
  data.scrollDelta = {0, steps};
  data.hovered = Raycast(lastPosition_);
  events::ExecuteHierarchy(data.hovered.TryGet(), &ScrollHandler::OnScroll, data);
}

void EventSystem::SetSelected(Node* node) {
  if (Ref<Node>(node) == selected_) return;
  if (Node* old = selected_.TryGet()) events::Execute(*old, &DeselectHandler::OnDeselect);
  // Set between the two events, so OnDeselect still sees the old selection and OnSelect the new
  // one.
  selected_ = node;
  if (node) events::Execute(*node, &SelectHandler::OnSelect);
}

}  // namespace engine
