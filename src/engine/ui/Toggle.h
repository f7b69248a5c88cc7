#pragma once
// A toggle: a tap flips it on or off, and its checkmark shows which. In a group,
// switching one on switches the others off.

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  AuthoredEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the value and tells the listeners when it changed.
  void SetIsOn(bool on) { Set(on, true); }
  // Sets the value and tells nobody (showing a loaded setting).
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // The graphic shown while on.
  Graphic* Checkmark() const { return checkmark_.TryGet(); }
  void SetCheckmark(Ref<Graphic> checkmark);
  ToggleGroup* Group() const { return group_.TryGet(); }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void Enabled() override;
  void Disabled() override;
  // Shows the value (at once when `instant`, else as the control animates).
  virtual void ShowValue(bool instant);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);

  bool isOn_ = false;
  Ref<Graphic> checkmark_;
  Ref<ToggleGroup> group_;

  ENGINE_CLASS(Toggle, Selectable, (onValueChanged), (), (isOn_, checkmark_, group_))
};

class ToggleGroup final : public Component {
 public:
  // Whether the last toggle that is on may be switched off.
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  // The toggles that belong to the group now (the live ones).
  std::vector<Toggle*> Toggles() const;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  // Switches every other toggle off.
  void ToggleOn(Toggle& on, bool notify);

  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;

  ENGINE_CLASS(ToggleGroup, Component, (), (), (allowSwitchOff_))
};

}  // namespace engine
