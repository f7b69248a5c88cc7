#pragma once
#include "engine/core/Object.h"
#include "game/store/Store.h"  // bad: services may not include game
