#pragma once
#include "Object.h"
#include "engine/scene/Node.h"  // bad: core includes only core
