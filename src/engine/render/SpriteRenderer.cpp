/*
 * Ties SpriteRenderer to the sprites registry through the ENGINE_RENDER_REGISTRY macro.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

ENGINE_RENDER_REGISTRY(SpriteRenderer, sprites)

}  // namespace engine
