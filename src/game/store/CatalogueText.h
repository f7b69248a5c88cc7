#pragma once
// The catalogue's texts in the player's language, from the "Catalogue" table:
// an asset's display name under its own name, its other texts under
// "<name>.<field>"; the asset's own field when the table has none.

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

namespace game {

std::string CatalogueText(const engine::Asset& asset, std::string_view own, std::string_view field = {});

}  // namespace game
