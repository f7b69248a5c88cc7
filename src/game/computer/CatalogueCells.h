#pragma once
// The cells of the shop's catalogue pages: a product by the package, a piece of
// furniture or decor by the piece, each with a picture, its price, an amount
// stepper and a button that adds the amount to the cart.

#include <string_view>

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ItemSO;
class StorePanel;

// The shop's four product groups in the player's language.
struct GroupNames {
  engine::LocalizedString clother, shoe, bagperfume, glasshat;

  // The name of a group as the catalogue writes it ("Clothes", "Shoe", "Bag/Perfume/Belt",
  // "Glass/Hat"); null for any other text.
  const engine::LocalizedString* For(std::string_view itemBrand) const;
  // The group's name, or the catalogue's text when it is none of the four.
  std::string Name(const std::string& itemBrand) const;
  // The names of the computer's string table.
  static GroupNames Shop();
};
BOOST_DESCRIBE_STRUCT(GroupNames, (), (clother, shoe, bagperfume, glasshat))

// What every cell shows and does; a piece of furniture or decor is one unit.
class CatalogueCell : public engine::Component {
 public:
  engine::Ref<ItemSO> itemData;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemName, unitPrice, amountText, totalPriceText;
  engine::Ref<StorePanel> storePanel;
  // At least 1.
  int amount = 1;
  float totalPrice = 0;

  virtual void LoadData(ItemSO& item);
  void AddAmount(int addAmount);
  void ClearSelection();
  void AddToCard();

 protected:
  // Units in one step of the amount: a product's package size, else 1.
  virtual int UnitsPerAmount() const { return 1; }
  void ShowAmount();

  ENGINE_CLASS(CatalogueCell, engine::Component,
               (itemData, icon, itemName, unitPrice, amountText, totalPriceText, storePanel, amount, totalPrice,
                AddAmount, ClearSelection, AddToCard),
               (), ())
};

class ProductCell : public CatalogueCell {
 public:
  engine::Ref<engine::Text> brand, packageSize, container;
  // Shown while no owned licence lists the product, and the add button while one does.
  engine::Ref<engine::Node> lockPanel, addBtn;
  GroupNames groups;

  void LoadData(ItemSO& item) override;
  // Whether an owned licence lists the product.
  bool Unlocked() const;

 protected:
  int UnitsPerAmount() const override;
  // Shown again, the cell loads itself anew: the amount back to 1, the lock refreshed.
  void Enabled() override;

  ENGINE_CLASS(ProductCell, CatalogueCell, (brand, packageSize, container, lockPanel, addBtn, groups), (), ())
};

class FurnitureCell : public CatalogueCell {
 public:
  engine::Ref<engine::Text> brand;
  GroupNames groups;

  // Writes the group of goods the piece displays into `brand`.
  void ShowGroup();

  ENGINE_CLASS(FurnitureCell, CatalogueCell, (brand, groups), (), ())
};

class DecorCell : public CatalogueCell {
  ENGINE_CLASS_NOFIELDS(DecorCell, CatalogueCell)
};

}  // namespace game
