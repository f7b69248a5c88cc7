#pragma once
// Hands a drag that starts at the top or bottom end of an inner vertical list on
// to the drag receivers around it, so that a list nested in a draggable view
// lets that view move once the list can go no further. The list itself still
// receives the drag.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "orvane/core/GameComponent.h"

namespace Orvane::UI {

class ScrollViewDragPropagation final : public GameComponent,
                                        public engine::BeginDragHandler,
                                        public engine::DragHandler,
                                        public engine::EndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  // Finds the nearest receiver of each kind above its object (which must have a parent).
  void FirstFrame() override;

 private:
  bool _beginFromEdge = false;
  engine::Ref<engine::Node> _parentBeginDragHandler;
  engine::Ref<engine::Node> _parentDragHandler;
  engine::Ref<engine::Node> _parentEndDragHandler;
  engine::Ref<engine::ScrollView> _scrollView;

  ENGINE_CLASS_NOFIELDS(ScrollViewDragPropagation, GameComponent)
};

}  // namespace Orvane::UI
