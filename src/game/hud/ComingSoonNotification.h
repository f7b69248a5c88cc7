#pragma once
// The handler of buttons whose features are not available: a white "coming soon" notice.

#include "engine/scene/World.h"

namespace game {

class ComingSoonNotification : public engine::Component {
 public:
  void Trigger();

  ENGINE_CLASS(ComingSoonNotification, engine::Component, (Trigger), (), ())
};

}  // namespace game
