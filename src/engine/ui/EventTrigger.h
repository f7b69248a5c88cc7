#pragma once
// Authored events for the pointer events of its node, so a scene can wire a
// press, a release or a drag (the look panel, a button's press motion) to methods.

#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
 public:
  AuthoredEvent<PointerEventData&> onPointerDown;
  AuthoredEvent<PointerEventData&> onPointerUp;
  AuthoredEvent<PointerEventData&> onPointerClick;
  AuthoredEvent<PointerEventData&> onBeginDrag;
  AuthoredEvent<PointerEventData&> onDrag;
  AuthoredEvent<PointerEventData&> onEndDrag;

  void OnPointerDown(PointerEventData& data) override { onPointerDown.Invoke(data); }
  void OnPointerUp(PointerEventData& data) override { onPointerUp.Invoke(data); }
  void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
  void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
  void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
  void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }

  ENGINE_CLASS(EventTrigger, Component, (onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag),
               (), ())
};

}  // namespace engine
