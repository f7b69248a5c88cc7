#pragma once
// The engine's key for an SDL key code (the window's own use).

#include <cstdint>

#include "engine/input/Input.h"

namespace engine {

Key KeyFromKeycode(int32_t keycode);

}  // namespace engine
