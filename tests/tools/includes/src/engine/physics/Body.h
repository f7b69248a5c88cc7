#pragma once
#include <btBulletDynamicsCommon.h>  // bad: a library header in a header

#include "engine/async/Routine.h"
#include "engine/scene/Node.h"
