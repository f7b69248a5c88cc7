#include "engine/physics/Body.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BodyWorld.h"
