#pragma once
// Copies a list of icon names into the catalogue's product entries, matched by index.

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/developer/CSVReader.h"

namespace game {

class RefHolder {
 public:
  TextAsset list;  // one icon name a line
  std::vector<std::string> icons;
  std::vector<engine::Json*> items;  // product entries, matched to `icons` by index

  // Fills `icons` from `list` (a last empty line ends it); returns a problem for each empty name.
  std::vector<std::string> ReadIcons();
  // Sets each product's icon; returns a problem for each icon without a product.
  std::vector<std::string> AssignIcons();
};

}  // namespace game
