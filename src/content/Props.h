#pragma once
// The store's props: the open/closed sign at the door, the trash bin with its
// lid, the catch volume under the store and the store-name sign.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
namespace game {
class StoreBoard;
class TrashBin;
class StoreName;
}  // namespace game

namespace content {

// Where a prop stands: a position and a yaw in degrees.
struct Spot {
  engine::Vec3 position{0};
  float yaw = 0;
};

// The sign hangs from a mount turned so that its +x points into the shop; it reads
// "open" towards the shop at the sign's own yaw of 270.
game::StoreBoard& BuildDoorSign(const Spot& mount);
game::TrashBin& BuildTrashBin(const Spot& spot);
void BuildCatchVolume(engine::Vec3 centre, engine::Vec3 size);
game::StoreName& BuildNameSign(const Spot& spot);

// A label on a plane in the world, `metres` wide, facing along the node's -z; the text follows the table entry.
engine::Transform& WorldLabel(engine::Transform& parent, const char* table, const char* key, engine::Vec2 metres,
                              float textSize, const engine::Color& color);

}  // namespace content
