#pragma once
#include "engine/async/Routine.h"  // bad: scene includes only core
#include "engine/core/Object.h"
