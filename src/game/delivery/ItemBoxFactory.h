#pragma once
// The one place where boxes and furniture are spawned: it picks the box model for a
// product's box family and package size, fills the box and puts it at the delivery spot.

#include <vector>

#include "engine/async/Routine.h"
#include "game/inventory/ItemBox.h"

namespace game {

class ItemBoxFactory : public engine::Component {
 public:
  // Development: the product of the spawn key, and the products the key and the developer panel offer.
  int itemIndex = 0;
  std::vector<engine::Ref<ItemSO>> itemDatas;
  // The box models, one field each; the field names are the template names.
  engine::Ref<ItemBox> boxtshirt8, boxtshirt12, boxtshirt16, boxtshirt24, boxjean5, boxjean10, boxjean15, boxjean20,
      boxBag10, boxBag5, boxBag15, boxShoe5, boxShoe6, boxShoe15, boxShoe20, boxhat10, boxhat15, boxhat20, boxBelt12,
      boxBelt24, boxPerfume6, boxPerfume12, boxPerfume20_24, boxglass8, boxglass16, boxglass24;
  // Where new boxes and furniture appear, and where lost ones are brought back.
  engine::Ref<engine::Transform> spawnPos;

  // A box of the family and size at the delivery spot, filled with the product's package when there is one;
  // a piece of furniture or decor is spawned itself and falls.
  Pickable* SpawnBox(ItemSO* itemData, BoxType boxType, int size);
  Pickable* SpawnBox(ItemSO* itemData, BoxType boxType, engine::Vec3 position, engine::Vec3 rotation, int packageSize);
  Pickable* SpawnBox(ItemSO& itemData);
  // One box per product, half a second apart.
  engine::Routine SpawnBoxes(std::vector<engine::Ref<ItemSO>> items);
  // The box model for a family and a size.
  ItemBox* BoxFor(BoxType boxType, int size) const;

 protected:
  void Frame() override;

  ENGINE_CLASS(ItemBoxFactory, engine::Component,
               (itemIndex, itemDatas, boxtshirt8, boxtshirt12, boxtshirt16, boxtshirt24, boxjean5, boxjean10, boxjean15,
                boxjean20, boxBag10, boxBag5, boxBag15, boxShoe5, boxShoe6, boxShoe15, boxShoe20, boxhat10, boxhat15,
                boxhat20, boxBelt12, boxBelt24, boxPerfume6, boxPerfume12, boxPerfume20_24, boxglass8, boxglass16,
                boxglass24, spawnPos),
               (), ())
};

}  // namespace game
