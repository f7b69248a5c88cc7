#pragma once
// The store's props: the open/closed sign at the door, the trash bin with its
// lid, the catch volume under the store, the store-name sign and the marker over
// the spot where deliveries arrive.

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

// The sign hangs closed (turned to yaw 90); turned to yaw 270 its local -z face, which
// reads "open", looks out to the street.
game::StoreBoard& BuildDoorSign(engine::Vec3 position);
game::TrashBin& BuildTrashBin(const Spot& spot);
void BuildCatchVolume(engine::Vec3 centre, engine::Vec3 size);
game::StoreName& BuildNameSign(const Spot& spot);
// A box sign floating over the delivery spot, so that a new shopkeeper finds the goods ordered.
void BuildDeliveryMarker(engine::Vec3 spot);

// A label on a plane in the world, `metres` wide, facing along the node's -z; the text follows the table entry.
engine::Transform& WorldLabel(engine::Transform& parent, const char* table, const char* key, engine::Vec2 metres,
                              float textSize, const engine::Color& color);

}  // namespace content
