/*
 * Pointer handlers set the pressed and inside flags, State turns them and the interactable check
 * into one state, and ShowState paints it on the target graphic. ShowState skips a state already
 * shown unless forced, so setters that change the look itself force it. Frame asks again on each
 * update.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  targetGraphic_ = graphic;
  // The graphic's scale at this moment becomes the base that pressing multiplies.
  if (Graphic* g = graphic.TryGet()) restScale_ = g->GetTransform().LocalScale();
  ShowState(true);
}

void Selectable::SetTransition(Transition transition) {
  // ShowState touches the scale in Scale mode alone, so leaving that mode while pressed must
  // restore it here.
  if (Graphic* g = TargetGraphic(); g && transition_ == Transition::Scale) g->GetTransform().SetLocalScale(restScale_);
  transition_ = transition;
  ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ShowState(true);
}

// Disabled wins over pressed, and pressed over highlighted.
SelectionState Selectable::State() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState(bool force) {
  SelectionState state = State();
  if (state == shown_ && !force) return;
  shown_ = state;
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  // Indexed by SelectionState, so the order must match that enum.
  const Color tints[] = {colors_.normal, colors_.highlighted, colors_.pressed, colors_.disabled};
  // The other transitions get white, which clears a tint left by ColorTint.
  graphic->SetTint(transition_ == Transition::ColorTint ? tints[static_cast<int>(state)] : Color::White());
  if (transition_ == Transition::Scale)
    graphic->GetTransform().SetLocalScale(restScale_ * (state == SelectionState::Pressed ? pressedScale_ : 1.0f));
}

// The flag is set even when the control cannot be used; State still answers Disabled then, and the
// control is not selected.
void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable())
    if (EventSystem* events = EventSystem::Find()) events->SetSelected(&GetNode());
  pointerDown_ = true;
  ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ShowState(false);
}

void Selectable::Created() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  if (Graphic* g = TargetGraphic()) restScale_ = g->GetTransform().LocalScale();
}

// Forced because shown_ starts as Normal, and a control that starts Normal would otherwise not get
// its tint.
void Selectable::Enabled() { ShowState(true); }

void Selectable::Disabled() {
  // Cleared so that a press cut short by disabling does not show when the control is enabled
  // again.
  pointerDown_ = pointerInside_ = false;
  ShowState(true);
}

}  // namespace engine
