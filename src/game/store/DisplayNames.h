#pragma once
// The names the player reads for catalogue entries: the string table "Catalogue"
// under each asset's name (in English they equal the entries' own fields).

#include <string>

namespace game {

class ItemSO;

// The entry's name in the player's language.
std::string DisplayName(const ItemSO& item);

}  // namespace game
