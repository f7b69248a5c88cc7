/*
 * Looks up an asset's text in the string table and falls back to the caller's text when the lookup
 * returns the key itself.
 */
#include "game/store/CatalogueText.h"

#include "engine/locale/Localization.h"

namespace game {

std::string CatalogueText(const engine::Asset& asset, std::string_view own, std::string_view field) {
  std::string key = field.empty() ? asset.Name() : asset.Name() + "." + std::string(field);
  std::string text = engine::localization::Lookup("Catalogue", key);
  return text == key ? std::string(own) : text;
}

}  // namespace game
