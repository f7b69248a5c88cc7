#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void SpriteRenderer::Enabled() { RegisterEnabled(*this, &RenderWorld::sprites); }
void SpriteRenderer::Disabled() { UnregisterDisabled(*this, &RenderWorld::sprites); }

}  // namespace engine
