#pragma once
// The base of the interface's controls: whether the control can be used (its own
// flag and the canvas groups above it), and how its target graphic shows that it
// is idle, touched, pressed or switched off, by colour or by scale.

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, Scale };

struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};
BOOST_DESCRIBE_STRUCT(ColorBlock, (), (normal, highlighted, pressed, disabled))

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, enabled, and allowed by every canvas group above.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic_.TryGet(); }
  void SetTargetGraphic(Ref<Graphic> graphic);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  ColorBlock Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  // The target graphic's scale while pressed, with the scale transition.
  float PressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }
  SelectionState State() const;
  bool IsPressed() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  // Follows changes that come from outside (a canvas group switched off).
  void Frame() override { ShowState(false); }
  // Shows the current state on the target graphic (at once when `force`, else when it changed).
  void ShowState(bool force);

 private:
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  float pressedScale_ = 0.94f;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState shown_ = SelectionState::Normal;
  Vec3 restScale_{1};

  ENGINE_CLASS(Selectable, Component, (), (), (targetGraphic_, transition_, colors_, pressedScale_, interactable_))
};

}  // namespace engine
