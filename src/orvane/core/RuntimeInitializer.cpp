/*
 * Keeps its node across scene changes first, so an initialiser that throws leaves that done.
 */
#include "orvane/core/RuntimeInitializer.h"

#include "engine/scene/World.h"

namespace Orvane {

void RuntimeInitializer::FirstFrame() {
  GetWorld().DontDestroyOnLoad(GetNode());
  for (const engine::Ref<Initialize>& initialize : initializes) initialize->Init();
}

}  // namespace Orvane
