#pragma once
#include "engine/core/Object.h"
#include "engine/input/Input.h"  // bad: async sits below input
#include "engine/scene/Node.h"
