#pragma once
// A piece of store furniture that holds goods (shelf, rack, cabinet): carried
// with a placement ghost, turned in steps of 90 degrees and placed; while it
// stands, its areas can be pointed at and priced.

#include <array>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "game/inventory/Dummy.h"
#include "game/inventory/ItemArea.h"
#include "game/player/Pickable.h"

namespace game {

class InteractionButton;

class Container : public Pickable {
 public:
  // Its index in StoreDatabase::spawnedContainers.
  int containerID = 0;
  // Its own catalogue entry, which products list in containerTypes.
  engine::Ref<ItemSO> containerItem;
  // Where a customer stands to take items.
  engine::Ref<engine::Transform> getItemPosition;
  // In a fixed order: the save keeps one record per area in this order.
  std::vector<engine::Ref<ItemArea>> itemAreas;
  engine::Ref<Dummy> dummyObject;
  // An item was placed on one of its areas.
  engine::Event<> onItemDisplace;
  engine::Ref<InteractionButton> placeBtn, rotateBtn, setPriceBtn, returnBtn;
  // The ghost, made on the first carry.
  engine::Ref<Dummy> dummy;
  bool canPlace = false;
  // The placement yaw in degrees.
  float rotation = kStartRotation;
  engine::Tween moveTween, rotTween;
  engine::Ref<ItemArea> pointingArea;

  static constexpr float kStartRotation = 180;
  // Reach of the rays that find areas and the placement spot.
  static constexpr float kAreaReach = 7;

  void Rotate() { rotation += kQuarterTurn; }
  void Place();
  // Enters and leaves the price mode of the pointed area.
  void SetPrice();
  void Return();
  void OnItemDisplace() { onItemDisplace.Invoke(); }
  // A box (or a customer, or the price mode) works at one of the areas.
  virtual void OnItemBoxPointing() {}
  virtual void OnItemBoxStopPointing();
  // Stands in the store (is not being carried), so its goods are for sale.
  bool Stands() const { return !picker; }
  // The nearest of the first `count` hits of the containers' shared buffer; the first when count <= 0.
  static engine::RaycastHit GetClosestHit(int count);

  void OnPointed() override;
  void OnStopPointing() override;
  void ShowHint() override;
  void Picked(Player& holder) override;
  void Dropped() override;
  void PickableUpdate() override;

 protected:
  void OnStart() override;
  void OnOnDestroy() override;

 private:
  static constexpr float kQuarterTurn = 90;
  void PointAreas();
  void UnpointArea();
  void AimGhost(Dummy& ghost);
  bool SpotIsValid(Dummy& ghost, const engine::RaycastHit& hit) const;
  // Takes its goods off sale, or puts them back (each item once).
  void Withdraw();
  engine::Routine IE_ReturnToSale();
  engine::RoutineHandle returning_;

  inline static std::array<engine::RaycastHit, 16> hits_;

  ENGINE_CLASS(Container, Pickable,
               (containerID, containerItem, getItemPosition, itemAreas, dummyObject, placeBtn, rotateBtn, setPriceBtn,
                returnBtn, dummy, canPlace, rotation, pointingArea, Rotate, Place, SetPrice, Return),
               (), ())
};

}  // namespace game
