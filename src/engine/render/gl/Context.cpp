/*
 * Asks SDL for whatever is current at each call and keeps no state of its own.
 */
#include "engine/render/gl/Context.h"

#include <SDL2/SDL.h>

namespace engine::gl {

bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

Vec2i DrawableSize() {
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &w, &h);
  return {w, h};
}

}  // namespace engine::gl
