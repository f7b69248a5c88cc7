#pragma once
// A product licence bought with game cash: the products it allows to order.

#include <string>
#include <vector>

#include "game/store/ItemSO.h"

namespace game {

class LicenseSO final : public engine::Asset {
 public:
  std::string licenseName;
  std::vector<engine::Ref<ItemSO>> items;
  float price = 0;  // game cash
  int requiredLevel = 0;

  ENGINE_CLASS(LicenseSO, engine::Asset, (licenseName, items, price, requiredLevel), (), ())
};

}  // namespace game
