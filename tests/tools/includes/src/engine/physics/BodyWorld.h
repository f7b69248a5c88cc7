#pragma once
// A private header of the physics folder: only its .cpp files include it, so it may show the library.
#include <btBulletDynamicsCommon.h>
