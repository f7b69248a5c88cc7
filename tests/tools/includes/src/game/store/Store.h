#pragma once
#include <boost/describe/class.hpp>

#include "Shelf.h"
#include "engine/scene/Node.h"
#include "orvane/core/Screen.h"  // bad: the game never includes the framework
#include "services/Ads.h"
