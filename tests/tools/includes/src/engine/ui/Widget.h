#pragma once
#include "engine/physics/Body.h"  // bad: ui may include render, not physics
#include "engine/render/Renderer.h"
