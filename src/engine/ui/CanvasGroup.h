#pragma once
// Fades a subtree and switches its controls and hits on and off together.

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  // Multiplies the alpha of everything below (an alpha of 0 still catches taps).
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = mathf::Clamp01(alpha); }
  // Whether the controls below can be used.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether taps hit the graphics below (off: they pass through to whatever lies under).
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  // Whether the groups above this one are left out.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // Whether every group at or above the node lets its controls be used.
  static bool AllowsInteraction(const Node& node);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;

  ENGINE_CLASS(CanvasGroup, Component, (), (), (alpha_, interactable_, blocksRaycasts_, ignoreParentGroups_))
};

}  // namespace engine
