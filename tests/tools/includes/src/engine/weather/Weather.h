#pragma once
#include <recastnavigation/DetourCrowd.h>  // bad: a library header in a header

#include <nlohmann/json.hpp>  // bad: a library header in a header

#include "engine/core/Object.h"
#include "engine/physics/Body.h"  // bad: a new module follows the modules' rule
