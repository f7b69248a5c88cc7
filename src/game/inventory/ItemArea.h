#pragma once
// One area of a container: it shows units of a single product in the slots of one
// of its layouts, keeps a price tag, and lists what it shows as stock on display.

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/locale/LocalizedString.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "game/inventory/AreaTypeGrid.h"
#include "game/inventory/Item.h"

namespace game {

class ItemArea : public engine::Component {
 public:
  engine::Ref<Container> container;
  game::iTemState iTemState = game::iTemState::none;
  // In order of placement; the last is taken first.
  std::vector<engine::Ref<Item>> itemList;
  // A rack's hooks, each with the clip "Hook".
  std::vector<engine::Ref<engine::Animation>> hook;
  // The product on the area; none while it is empty.
  engine::Ref<ItemSO> itemData;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> count;
  // The layouts offered, in order of preference.
  std::vector<engine::Ref<AreaTypeGrid>> areaTypes;
  // The camera of the area's price mode.
  engine::Ref<engine::Node> changePriceCam;
  // Display props for women's and men's products.
  engine::Ref<engine::Node> obj_woman, objman;
  engine::Ref<AreaTypeGrid> currentAreaType;
  engine::Ref<engine::Node> priceCanvas;
  // An item was placed; the area's product got a new price.
  engine::Event<> itemDisplace;
  engine::Event<> itemSetPrice;
  // The outline of an empty area, shown while a box points at it.
  engine::Ref<engine::Outline> visualize;

  // Puts the item on the area; false, with a notice, when the area refuses it.
  bool DisplayItem(Item& item);
  void RemoveItem(Item& item);
  // The occupied slots of the layout in use, by index, in slot order.
  std::vector<int> GetItemPoses() const;
  void LoadOBJ(const ItemSO* item);
  void HighlightArea(bool highlight, int colorIndex);
  // The product's price-change handler.
  void OnItemChangePrice(float newPrice);
  void ToggleChangePriceCamera();
  void PlayAnim(int id);
  // Shows the product in the saved slots of its first fitting layout, as the last
  // session left it; returns how many slot indices did not fit the layout.
  int Restore(ItemSO& product, const std::vector<int>& slots);
  // Empties the area at once: its items leave the stock and are destroyed (a developer key).
  void Clear();
  // Whether the price mode's camera is on.
  bool PriceCameraActive() const;

 protected:
  void FirstFrame() override;
  // The area's reach, in front of it: a player standing there sees its price tag.
  void TriggerStayed(engine::Collider& other) override;
  void TriggerExited(engine::Collider& other) override;

 private:
  // The first layout the product fits; none when no layout does.
  AreaTypeGrid* FittingLayout(const ItemSO& product) const;
  bool Refuse(engine::LocalizedString& message) const;
  void Adopt(ItemSO& product);
  void Forget();
  void ShowTag(bool dashesRed, float shownPrice);
  void Placed(Item& item, engine::Transform& slot);
  std::string RootName() const;

  ENGINE_CLASS(ItemArea, engine::Component,
               (container, iTemState, itemList, hook, itemData, price, count, areaTypes, changePriceCam, obj_woman,
                objman, currentAreaType, priceCanvas, visualize),
               (), ())
};

}  // namespace game
