#pragma once
// A camera that takes the main view while it is active: the main camera's tag
// passes to it, so that taps are cast from the view the player sees, and goes back
// when it is switched off (the counter's camera while the player works the till).

#include "engine/render/Camera.h"

namespace content {

class ViewTakeover : public engine::Component {
 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  static constexpr const char* kMainTag = "MainCamera";
  engine::Ref<engine::Camera> previous_;

  ENGINE_CLASS(ViewTakeover, engine::Component, (), (), (previous_))
};

}  // namespace content
