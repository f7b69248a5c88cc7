#pragma once
// The catalogue's entries: a product, container, furniture or decor piece
// (`ItemSO`), a cardboard box (`BoxSO`), and the enumerations and records they use.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/store/Prefab.h"

namespace engine {
class Node;
}

namespace game {

// The kind of a catalogue entry.
enum class ItemType { Product, Furniture, Decor };
// The target group of a product: picks a shelf area's display prop and the box tint.
enum class SexType { none, man, woman };
// A family of cardboard boxes; an empty box takes up only products of its own family.
enum class BoxType { BoxTshirt, BoxJean, BoxBag, BoxShoe, BoxGlass, BoxHat, Boxfume, boxBelt };
// A slot layout of a shelf area; a product lists the ones it fits.
enum class AreaType {
  Grid9,
  Grid12,
  Grid8,
  Grid4,
  Grid12_2,
  Grid9_45Degree,
  Grid6,
  Grid16,
  Grid1x1x3,
  Grid1x1x5,
  Grid2x4,
  Grid2x1x2,
  Grid3x2x2,
  Grid1x2x2,
  Grid1x3,
  Grid2x1x4,
  Grid5x3,
  Grid1x1x1,
  Grid15New,
  Grid10New,
  Grid5_1New,
  Grid10x3New,
  Grid10x2New,
  Grid5_2New,
  Grid16New,
  Grid20New,
  Grid3x1,
  Grid6x1,
  Grid3x1glass,
  Grid3x1cap,
  Grid12Clother,
  Grid6xbag,
  Grid6xBelt_Perfume,
  Grid6xhat,
  Grid6xglass,
};

class BoxSO;
class Item;
class ItemBox;

// A product's box: its family and the box model it is delivered in.
struct BoxData {
  BoxType boxType = BoxType::BoxTshirt;
  engine::Ref<BoxSO> boxSO;
};
BOOST_DESCRIBE_STRUCT(BoxData, (), (boxType, boxSO))

// A grid of slots: counts along three axes and the spacing between slots.
struct AreaData {
  int x = 0, y = 0, z = 0;
  float spacingX = 0, spacingY = 0, spacingZ = 0;
};
BOOST_DESCRIBE_STRUCT(AreaData, (), (x, y, z, spacingX, spacingY, spacingZ))

class ItemSO : public engine::Asset {
 public:
  ItemType type = ItemType::Product;
  // The object spawned for one unit (an item, a container, a box...).
  Prefab itemPrefab;
  float price = 0;  // the selling price the player sets
  float marketPrice = 0;
  float rate = 0;  // the customers' price sensitivity
  int packageSize = 0;
  float packagePrice = 0;  // purchase cost of one unit
  float deliveryTime = 0;
  engine::Ref<engine::Sprite> itemIcon;
  std::string itemName;
  std::string itemBrand;  // the product group
  SexType sexType = SexType::none;
  // The containers (by their own entries) on which the product may stand.
  std::vector<engine::Ref<ItemSO>> containerTypes;
  // The slot layouts the product fits, in order of preference.
  std::vector<AreaType> areaType;
  bool userSetPriced = false;  // the player has set a price
  BoxData boxData;
  // Raised by SetPrice with the new price.
  engine::Event<float> onPriceChange;

  // Loads the saved price and its flag.
  void Init();
  // Sets the price as given, marks it set by the player, tells listeners and saves it.
  void SetPrice(float amount);
  void SetPackagePrice(float amount) { packagePrice = amount; }
  void CalculatePackagePrice() { packagePrice = price * static_cast<float>(packageSize); }
  // A new object of `itemPrefab` at the pose.
  virtual engine::Node& Spawn1(engine::Vec3 position, const engine::Quat& rotation);
  // A full box of this product at the pose.
  engine::Node& Spawn(engine::Vec3 position, const engine::Quat& rotation);

  ENGINE_CLASS(ItemSO, engine::Asset,
               (type, itemPrefab, price, marketPrice, rate, packageSize, packagePrice, deliveryTime, itemIcon, itemName,
                itemBrand, sexType, containerTypes, areaType, userSetPriced, boxData),
               (), ())
};

// One cardboard box model; its `itemPrefab` is the box template.
class BoxSO final : public ItemSO {
  ENGINE_CLASS_NOFIELDS(BoxSO, ItemSO)
};

// Puts `packageSize` new units of `product` into `box`, arranged at once.
void FillBox(ItemBox& box, ItemSO& product);

}  // namespace game
