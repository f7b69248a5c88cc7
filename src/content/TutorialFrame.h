#pragma once
// The coral frame around the screen while the tutorial runs: it goes once the
// objective chain has passed its last tutorial step.

#include "game/objectives/ObjectiveManager.h"

namespace content {

class TutorialFrame : public engine::Component {
 public:
  engine::Ref<game::ObjectiveManager> chain;

 protected:
  void Frame() override;

  ENGINE_CLASS(TutorialFrame, engine::Component, (chain), (), ())
};

}  // namespace content
