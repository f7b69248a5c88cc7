#pragma once
// Masks: the children of the node show, and take taps, only inside it. Mask
// follows the shape of the node's graphic through the stencil; RectMask clips
// to the node's rectangle, which is cheaper and suits scrolling lists.

#include "engine/scene/Component.h"

namespace engine {

class Mask final : public Component {
 public:
  // Whether the graphic that gives the shape is drawn itself too.
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

 private:
  bool showMaskGraphic_ = true;
  ENGINE_CLASS(Mask, Component, (), (), (showMaskGraphic_))
};

class RectMask final : public Component {
  ENGINE_CLASS_NOFIELDS(RectMask, Component)
};

}  // namespace engine
