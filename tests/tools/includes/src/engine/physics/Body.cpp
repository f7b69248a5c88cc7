#include "engine/physics/Body.h"
#include "engine/physics/BodyWorld.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <nlohmann/json.hpp>
