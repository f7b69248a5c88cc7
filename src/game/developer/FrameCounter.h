#pragma once
// The developer panel's frame counter: frames a second of real time, written twice a second.

#include "engine/ui/Text.h"

namespace game {

class FrameCounter : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  engine::Ref<engine::Text> label;

 protected:
  void Frame() override;

 private:
  float seconds_ = 0;
  int frames_ = 0;

  ENGINE_CLASS(FrameCounter, engine::Component, (label), (), ())
};

}  // namespace game
