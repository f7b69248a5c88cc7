/*
 * Ties an order line to the catalogue by index, so that a line is two plain numbers and looks its
 * product up whenever type or price is needed.
 */
#include "game/delivery/Order.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
const std::vector<engine::Ref<ItemSO>>& Catalogue() { return SceneReferences::Get().storeDatabase->allProductsData; }
}  // namespace

// Matches by address: a copy of a product is not found, the index stays -1, and GetItemData and
// Price then throw.
Order::Order(const ItemSO& itemData, int amount) : amount(amount) {
  const auto& products = Catalogue();
  auto found = std::find(products.begin(), products.end(), &itemData);
  if (found != products.end()) itemDataindex = static_cast<int>(found - products.begin());
}

ItemSO& Order::GetItemData() const {
  const auto& products = Catalogue();
  if (itemDataindex < 0 || itemDataindex >= static_cast<int>(products.size()))
    throw engine::IndexOutOfRangeError("no product " + std::to_string(itemDataindex) + " in the catalogue");
  return *products[static_cast<size_t>(itemDataindex)];
}

float Order::Price() const {
  const ItemSO& item = GetItemData();
  // Three packages of 8 units at 2.5 each cost 60.
  return item.packagePrice * static_cast<float>(amount) * static_cast<float>(item.packageSize);
}

}  // namespace game
