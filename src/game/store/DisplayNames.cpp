/*
 * Resolves the name through the string table on each call, so nothing is cached here.
 */
#include "game/store/DisplayNames.h"

#include "engine/locale/Localization.h"
#include "game/store/ItemSO.h"

namespace game {

std::string DisplayName(const ItemSO& item) { return engine::localization::Get("Catalogue", item.Name()); }

}  // namespace game
