/*
 * Keeps an on/off value with its checkmark, and lets a group hold its toggles to one choice.
 * Toggles join their group while enabled and leave it when disabled. Set is where the two meet: it
 * asks the group whether the change may stand and has it switch the others off before this
 * toggle's own event is sent.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetCheckmark(Ref<Graphic> checkmark) {
  checkmark_ = checkmark;
  ShowValue(true);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (ToggleGroup* old = Group()) old->Remove(*this);
  group_ = group;
  if (ToggleGroup* now = Group(); now && IsActiveAndEnabled()) {
    now->Add(*this);
    if (isOn_) now->ToggleOn(*this, true);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  bool was = isOn_;
  isOn_ = on;
  ToggleGroup* group = Group();
  // isOn_ already holds the new value, so AnyTogglesOn does not count this toggle when it is being
  // switched off. If it was the last one on and the group forbids that, it goes back on and the
  // comparison below ends the call without an event.
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled() &&
      (isOn_ || (!group->AllowSwitchOff() && !group->AnyTogglesOn()))) {
    isOn_ = true;
    group->ToggleOn(*this, notify);
  }
  if (isOn_ == was) return;
  ShowValue(false);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowValue(bool) {
  if (Graphic* mark = Checkmark()) mark->SetEnabled(isOn_);
}

void Toggle::Enabled() {
  Selectable::Enabled();
  if (ToggleGroup* group = Group()) group->Add(*this);
  ShowValue(true);
}

void Toggle::Disabled() {
  Selectable::Disabled();
  if (ToggleGroup* group = Group()) group->Remove(*this);
}

bool ToggleGroup::AnyTogglesOn() const {
  std::vector<Toggle*> toggles = Toggles();
  return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& ref : toggles_)
    if (Toggle* t = ref.TryGet(); t && t->IsActiveAndEnabled()) live.push_back(t);
  return live;
}

void ToggleGroup::Add(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

void ToggleGroup::ToggleOn(Toggle& on, bool notify) {
  for (Toggle* other : Toggles())
    if (other != &on && other->IsOn()) {
      // Written directly, not through Set, which would apply the group's rule again.
      other->isOn_ = false;
      other->ShowValue(false);
      if (notify) other->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
