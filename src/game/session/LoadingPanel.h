#pragma once
// The loading screen of the session's start. Only the flag that other parts
// read is here; the screen itself comes with the session start-up.

#include "engine/scene/World.h"

namespace game {

class LoadingPanel : public engine::Component {
 public:
  // The loading time is over and the game is open.
  bool loaded = false;

  ENGINE_CLASS(LoadingPanel, engine::Component, (loaded), (), ())
};

}  // namespace game
