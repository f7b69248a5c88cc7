#pragma once
// Whether a GL context is current on this thread: without one, GPU objects are
// not made and drawing is skipped, so the engine runs headless all the same.

#include "engine/core/Math.h"

namespace engine::gl {

bool HasContext();
// The size of the current context's window surface in pixels; zero without one.
Vec2i DrawableSize();

}  // namespace engine::gl
