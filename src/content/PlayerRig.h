#pragma once
// The player: a capsule that walks, a camera target that turns, a view that
// sways and bobs, the camera, and the hand that holds what is carried.

#include "engine/core/Math.h"

namespace game {
class Player;
}

namespace content {

// Builds the player standing at `feet`, looking along the yaw (degrees).
game::Player& BuildPlayer(engine::Vec3 feet, float yaw);

}  // namespace content
