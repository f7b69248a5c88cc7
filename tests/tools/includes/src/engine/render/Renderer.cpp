#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "game/store/Store.h"  // bad: the engine knows no game
