#pragma once
#include "engine/ui/Widget.h"
#include "game/store/Store.h"  // bad: the framework knows no game
