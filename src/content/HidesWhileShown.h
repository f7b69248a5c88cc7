#pragma once
// Hides another part of the interface while this node is shown, for panels that
// take the same corner of the screen (the counter's cash drawer and keypad over the
// objective card).

#include "engine/ui/CanvasGroup.h"

namespace content {

class HidesWhileShown : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> hidden;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void Show(bool shown) const;

  ENGINE_CLASS(HidesWhileShown, engine::Component, (hidden), (), ())
};

}  // namespace content
