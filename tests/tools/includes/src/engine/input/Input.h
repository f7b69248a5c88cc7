#pragma once
#include "engine/async/Routine.h"
#include "engine/render/Renderer.h"  // bad: modules do not include each other
