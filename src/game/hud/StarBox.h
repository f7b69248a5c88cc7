#pragma once
// The rate-us dialog's row of stars, and one star with its pop.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

class StarRate : public engine::Component {
 public:
  static constexpr float kColorSeconds = 0.2f;
  static constexpr float kSquashScale = 0.5f;
  static constexpr float kSquashSeconds = 0.1f;
  static constexpr float kBackSeconds = 0.3f;
  static constexpr float kTiltDegrees = 50;
  static constexpr float kTiltSeconds = 0.15f;
  static constexpr float kDropDistance = 80;
  static constexpr float kDropSeconds = 0.2f;

  engine::Ref<engine::Graphic> image;
  engine::Vec3 basePos{0};

  // Turns the star to `color` with a pop; an unlit star that already has the colour stays still.
  void SetState(engine::Color color, bool isOn);

 protected:
  void FirstFrame() override;

 private:
  engine::Tween scaleTween, rotateTween, moveTween, colorTween;

  ENGINE_CLASS(StarRate, engine::Component, (image, basePos, SetState), (), ())
};

class StarBox : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.1f;

  std::vector<engine::Ref<StarRate>> stars;
  engine::Color on = engine::Color::White();
  engine::Color off = engine::Color::White();

  // Lights the first `star` stars one after another and tells the dialog.
  void SetStar(int star);
  // Every star unlit at once, as the dialog opens.
  void Reset();

 private:
  engine::Routine IE_Light(int star);

  ENGINE_CLASS(StarBox, engine::Component, (stars, on, off, SetStar), (), ())
};

}  // namespace game
