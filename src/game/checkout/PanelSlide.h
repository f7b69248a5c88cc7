#pragma once
// The cash drawer's and the card keypad's entrance: placed below the screen, they
// slide up to where they were laid out each time they open.

#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace game {

class PanelSlide : public engine::Component {
 public:
  static constexpr float kStartHeight = -1200;
  static constexpr float kSlideSeconds = 0.5f;

 protected:
  void Created() override;
  void Enabled() override;

 private:
  float height_ = 0;  // as laid out
  engine::Tween slide_;

  ENGINE_CLASS(PanelSlide, engine::Component, (), (), (height_))
};

}  // namespace game
