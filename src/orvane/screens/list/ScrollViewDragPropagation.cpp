#include "orvane/screens/list/ScrollViewDragPropagation.h"

namespace Orvane::UI {

void ScrollViewDragPropagation::FirstFrame() {
  _scrollView = GetComponent<engine::ScrollView>();
  engine::Node* parent = GetNode().Parent();
  if (!parent) throw engine::NullReferenceError("A drag propagation needs a parent to hand drags to.");
  _parentBeginDragHandler = engine::events::FindReceiver<engine::BeginDragHandler>(parent);
  _parentDragHandler = engine::events::FindReceiver<engine::DragHandler>(parent);
  _parentEndDragHandler = engine::events::FindReceiver<engine::EndDragHandler>(parent);
}

void ScrollViewDragPropagation::OnBeginDrag(engine::PointerEventData& data) {
  float position = _scrollView->VerticalNormalizedPosition();
  auto handOn = [&] {
    _beginFromEdge = true;
    if (engine::Node* receiver = _parentBeginDragHandler.TryGet())
      engine::events::Execute(*receiver, &engine::BeginDragHandler::OnBeginDrag, data);
  };
  // At the top and dragged down, or at the bottom and dragged up.
  if (position >= 1 && data.delta.y < 0) handOn();
  if (position <= 0 && data.delta.y > 0) handOn();
}

void ScrollViewDragPropagation::OnDrag(engine::PointerEventData& data) {
  if (!_beginFromEdge) return;
  if (engine::Node* receiver = _parentDragHandler.TryGet())
    engine::events::Execute(*receiver, &engine::DragHandler::OnDrag, data);
}

void ScrollViewDragPropagation::OnEndDrag(engine::PointerEventData& data) {
  if (!std::exchange(_beginFromEdge, false)) return;
  if (engine::Node* receiver = _parentEndDragHandler.TryGet())
    engine::events::Execute(*receiver, &engine::EndDragHandler::OnEndDrag, data);
}

}  // namespace Orvane::UI
