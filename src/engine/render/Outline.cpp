#include "engine/render/Outline.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Outline::Enabled() { RegisterEnabled(*this, &RenderWorld::outlines); }
void Outline::Disabled() { UnregisterDisabled(*this, &RenderWorld::outlines); }

}  // namespace engine
