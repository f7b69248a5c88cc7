#pragma once
// One line of the order cart and of the delivery queue: a catalogue product and
// a number of packages (boxes of a product, or pieces of furniture and decor).

#include <boost/describe/class.hpp>

namespace game {

class ItemSO;

struct Order {
  // The product's index in the store's product catalogue; -1 when it is not there.
  int itemDataindex = -1;
  int amount = 0;

  Order() = default;
  Order(const ItemSO& itemData, int amount);
  // The product; throws when the index lies outside the catalogue.
  ItemSO& GetItemData() const;
  // What the line costs: the unit cost times the units of `amount` packages.
  float Price() const;
};
BOOST_DESCRIBE_STRUCT(Order, (), (itemDataindex, amount))

}  // namespace game
