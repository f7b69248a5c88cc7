#pragma once
// A toggle that swaps two graphics: the background shows while off and the
// foreground while on, with a squash and a click on each change.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

class ToggleSwap : public engine::Component {
 public:
  // The toggle it listens to; the one on its node when none is set.
  engine::Ref<engine::Toggle> toggle;
  // Each image carries a canvas group, which the swap fades.
  engine::Ref<engine::Image> background, foreground;
  // The x scale taken on the first frame.
  float originalScale = 1;

  static void SetCanvasGroupAlpha(engine::CanvasGroup& obj, float alpha) { obj.SetAlpha(alpha); }

 protected:
  void FirstFrame() override;

 private:
  void OnValueChanged(bool on);
  void Show(bool on);
  static engine::CanvasGroup* GroupOf(const engine::Image* image);

  engine::Ref<engine::CanvasGroup> backgroundGroup_, foregroundGroup_;

  ENGINE_CLASS(ToggleSwap, engine::Component, (toggle, background, foreground, originalScale), (), ())
};

}  // namespace game
