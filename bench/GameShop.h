#pragma once
// The game's own shop, built as the game builds it, with every section open and the
// bench's stock laid out in its rooms, lit as the day cycle lights four hours of the day.

#include "BenchShop.h"
#include "engine/scene/World.h"

namespace bench {

// Builds the shop in a scene of its own, its first `openSections` sections open and the rest
// behind their hoardings, and returns a camera standing at the door, looking in. The game's
// assets are found from the bench's own path.
engine::Camera& BuildGameShop(engine::World& world, const ShopCounts& counts, int openSections, const char* argv0);
// 8 morning, 13 noon, 17.25 sunset, 22 night; `shadowMap` as the renderer's quality has one.
void SetGameHour(float hour, bool shadowMap);

}  // namespace bench
