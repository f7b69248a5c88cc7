#pragma once
// The item areas of a container template, built from the design's frames and the
// layouts that store data gives each area.

#include "content/ContainerDesign.h"
#include "engine/core/Json.h"
#include "game/inventory/ItemArea.h"

namespace content {

// Area `index` under the container's node: `spec` is its entry in the container's
// "areas" of layouts.json, `layouts` the whole document.
game::ItemArea& BuildArea(engine::Node& container, int index, const AreaDesign& design, const engine::Json& spec,
                          const engine::Json& layouts);

}  // namespace content
