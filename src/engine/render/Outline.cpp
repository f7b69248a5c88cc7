/*
 * Keeps enabled outlines listed in RenderWorld through the two generated hooks.
 */
#include "engine/render/Outline.h"

#include "engine/render/RenderWorld.h"

namespace engine {

ENGINE_RENDER_REGISTRY(Outline, outlines)

}  // namespace engine
