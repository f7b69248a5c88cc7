#pragma once
// A cardboard box holding units of one product: carried, opened and closed, its
// units put one at a time onto the shelf area ahead and taken back, and thrown away.

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/async/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GridArrangement.h"
#include "game/inventory/ItemArea.h"
#include "game/player/Pickable.h"

namespace game {

class InteractionButton;

class ItemBox : public Pickable {
 public:
  // The box family of this box model.
  BoxType type = BoxType::BoxTshirt;
  // The box's product; none for a box that never held one.
  engine::Ref<ItemSO> itemData;
  // The box's visible parts.
  engine::Ref<engine::Transform> itemBox, itemBox2;
  // The units, in order; the last one is placed first.
  std::vector<engine::Ref<Item>> itemList;
  // Layers of shelf areas for the box's ray.
  int32_t itemAreaLayer = 0;
  // With the clips "BoxOpen" and "BoxClose".
  engine::Ref<engine::Animation> openAnim;
  // Arranges the units inside the box.
  engine::Ref<engine::GridArrangement> gridLayout;
  engine::Event<> opened;
  engine::Event<ItemBox&> boxPicked;
  engine::Ref<InteractionButton> placeItemBtn, takeItemBtn, openBtn, closeBtn;
  // The area the open box aims at.
  engine::Ref<ItemArea> pointingArea;
  bool isOpened = false;
  // The print of men's and women's products.
  engine::Ref<engine::Material> spMan, spWoman;
  // The printed band, and the label that shows the product's icon.
  engine::Ref<engine::MeshRenderer> box;
  engine::Ref<engine::MeshRenderer> sp;

  static constexpr float kReach = 4;
  // The take button's fixed slot.
  static constexpr int kTakeSlot = 3;

  void Open();
  void Close();
  void PlaceItem();
  void TakeItem();
  // Shows the product's print and icon; a box without a product keeps its own.
  void LoadImage();

  void Picked(Player& holder) override;
  void Dropped() override;
  void PickableUpdate() override;

 protected:
  void OnStart() override;
  void OnOnDestroy() override;

 private:
  engine::Routine IE_OpenCloseSound();
  engine::Routine IE_ChangeItemLayer(engine::Ref<Item> go, std::string layerName, float waitTime);
  // The area under the crosshair within reach; none when there is none.
  ItemArea* AreaAhead() const;
  void AimAtArea(ItemArea* area);
  void StopAiming();
  // Puts the box's own parts and its units' models on a layer.
  void SetPartsLayer(const char* layerName);
  void TakeFrom(ItemArea& area);

  ENGINE_CLASS(ItemBox, Pickable,
               (type, itemData, itemBox, itemBox2, itemList, itemAreaLayer, openAnim, gridLayout, placeItemBtn,
                takeItemBtn, openBtn, closeBtn, pointingArea, isOpened, spMan, spWoman, box, sp, Open, Close, PlaceItem,
                TakeItem),
               (), ())
};

}  // namespace game
