#pragma once
// Where the slots of a layout lie in an area's frame: a grid centred across x and
// z and stacked up from the frame, in fill order (x first, then z, then y), bent
// round a stand when the area follows an arc.

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/store/ItemSO.h"

namespace content {

std::vector<engine::Placement> SlotPlacements(const game::AreaData& grid, float bend);

}  // namespace content
