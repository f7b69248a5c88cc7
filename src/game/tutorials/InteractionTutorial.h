#pragma once
// The panel shown with an interaction button's one-time tip.

#include "engine/scene/World.h"

namespace game {

class InteractionButton;

class InteractionTutorial : public engine::Component {
 public:
  // The button whose tip is open.
  engine::Ref<InteractionButton> button;

  // Bound to the tip's skip button: closes the button's tip.
  void Skip();

  ENGINE_CLASS(InteractionTutorial, engine::Component, (button, Skip), (), ())
};

}  // namespace game
