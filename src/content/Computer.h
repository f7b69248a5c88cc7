#pragma once
// The store's computer: its desk against the back wall, the screen in the world,
// and the screen's pages that fill the display while the player uses it.

#include <vector>

#include "engine/core/Object.h"

namespace game {
class DataCustomize;
class PC;
}  // namespace game

namespace content {

// The finishes that the decorating page shows, floors then walls.
using FinishList = std::vector<engine::Ref<game::DataCustomize>>;

// Builds the desk, the computer and its screen at the shop's computer spot.
game::PC& BuildComputer(const FinishList& floors, const FinishList& walls);

}  // namespace content
