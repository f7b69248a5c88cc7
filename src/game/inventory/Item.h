#pragma once
// One unit of a product: in a box, on a shelf area, or on the checkout counter,
// where a tap scans it.

#include "engine/animation/Animator.h"
#include "engine/async/Tween.h"
#include "engine/physics/Collider.h"
#include "game/store/ItemSO.h"

namespace game {

class ItemArea;
class Container;
class CashierTable;

// How a shelf area presents its items.
enum class iTemState { none, fold, notfolded };

class Item : public engine::Component {
 public:
  engine::Ref<ItemSO> itemData;
  // The area it stands on and that area's container; none otherwise.
  engine::Ref<ItemArea> area;
  engine::Ref<Container> container;
  // The visible model.
  engine::Ref<engine::Transform> graphic;
  // Switched on by the checkout counter while it waits to be scanned.
  engine::Ref<engine::Collider> itemCollider;
  bool checkingOut = false;
  engine::Ref<CashierTable> cashierTable;
  engine::Tween moveX, moveY, moveZ;
  // Folds and unfolds a garment (states "Fold" and "Open"); none for other goods.
  engine::Ref<engine::Animator> shift;
  // Where the item rests inside a slot.
  engine::Vec3 pos{0};

  // Takes the item onto an area: it jumps into its slot with the place sound.
  void OnDisplace(ItemArea& itemArea, Container* itemContainer, engine::Vec3 targetPosOffset);
  void OnMove(engine::Vec3 targetPos);
  // The jump onto the counter.
  void MoveTable(engine::Vec3 targetPos);
  // Lifts the model and lets it down again (taken back into a box).
  void MoveVisual();
  void StopMove();
  // Puts the model on a layer (all its parts).
  void SetLayer(int layer);
  void SetActiveObj(iTemState state);
  // Leaves its area.
  void OnRemove();
  // Shows or hides the model's selection outline.
  void SetOutline(bool on, int colorIndex = 0);

  static constexpr float kTapReach = 10;

 protected:
  void Frame() override;

 private:
  bool TouchScans(const engine::Ray& ray) const;

  ENGINE_CLASS(Item, engine::Component,
               (itemData, area, container, graphic, itemCollider, checkingOut, cashierTable, shift, pos), (), ())
};

}  // namespace game
