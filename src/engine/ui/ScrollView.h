#pragma once
// A scroll view: content larger than its viewport, moved by drags (with inertia
// and elastic edges) and by the wheel. A drag that starts on a button in the
// list scrolls the list and clicks nothing.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
 public:
  // The content's place, whenever it moves: 0 to 1 on each axis (0 left and bottom).
  AuthoredEvent<Vec2> onValueChanged;

  RectTransform* Content() const { return content_.TryGet(); }
  void SetContent(Ref<RectTransform> content) { content_ = content; }
  // The visible area (the view's own rectangle when none is set).
  RectTransform* Viewport() const;
  void SetViewport(Ref<RectTransform> viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical);
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType movement) { movement_ = movement; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // Canvas units the content moves per wheel step.
  void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0); }
  bool IsDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  // Inertia and the spring back of elastic edges, after the frame's updates.
  void AfterFrame() override;
  void Disabled() override;

 private:
  struct Span {
    Vec2 min{0}, max{0};
    Vec2 Size() const { return max - min; }
  };
  // The content's and the viewport's rectangles in the viewport's space.
  Span ContentBounds() const;
  Span ViewBounds() const;
  // How far the content must move to come back inside its limits.
  Vec2 Overshoot(Vec2 delta) const;
  void MoveContent(Vec2 position);
  Vec2 Restricted(Vec2 position) const;
  void Changed();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 60;

  bool dragging_ = false;
  int dragFinger_ = -1;
  Vec2 pointerStart_{0};
  Vec2 contentStart_{0};
  Vec2 velocity_{0};
  Vec2 previousPosition_{0};
  Vec2 reported_{-1};

  ENGINE_CLASS(ScrollView, Component, (onValueChanged), (),
               (content_, viewport_, horizontal_, vertical_, movement_, elasticity_, inertia_, decelerationRate_,
                scrollSensitivity_))
};

}  // namespace engine
