#pragma once
// A label in the world that turns to the camera after every frame, so that it
// always reads the right way round (a customer's line, the cashier's time left).

#include "engine/scene/World.h"

namespace content {

class Billboard : public engine::Component {
 protected:
  void AfterFrame() override;

  ENGINE_CLASS_NOFIELDS(Billboard, engine::Component)
};

}  // namespace content
