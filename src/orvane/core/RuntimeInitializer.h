#pragma once
// Initialisers listed by the author, run once on the first frame of an object
// that then survives scene changes.

#include <vector>

#include "orvane/core/GameComponent.h"

namespace Orvane {

class Initialize : public GameComponent {
 public:
  virtual void Init() = 0;

  ENGINE_CLASS_NOFIELDS(Initialize, GameComponent)
};

class RuntimeInitializer final : public GameComponent {
 public:
  // Run in order; a missing one fails with NullReferenceError and ends the run.
  std::vector<engine::Ref<Initialize>> initializes;

 protected:
  void FirstFrame() override;

  ENGINE_CLASS(RuntimeInitializer, GameComponent, (initializes), (), ())
};

}  // namespace Orvane
