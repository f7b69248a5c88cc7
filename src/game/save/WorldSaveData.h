#pragma once
// The saved world: the placed containers with what their areas show, the boxes in
// the store, the orders still to be delivered, the delivery counter and the rating.

#include <vector>

#include "engine/core/Math.h"
#include "game/delivery/Order.h"
#include "game/inventory/Item.h"

namespace game {

struct AreaSaveData {
  // The area's product in the product catalogue; -1 for an empty area.
  int itemData = -1;
  // The occupied slots of the area's layout.
  std::vector<int> itemPosIndex;
  iTemState iTemStates = iTemState::none;
};
BOOST_DESCRIBE_STRUCT(AreaSaveData, (), (itemData, itemPosIndex, iTemStates))

struct ContainerSaveData {
  // The container's entry in the container catalogue.
  int containerData = 0;
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};  // Euler degrees
  std::vector<AreaSaveData> areas;
  // It moves under physics: no body, or a body that is not kinematic.
  bool isPhysicOn = false;
};
BOOST_DESCRIBE_STRUCT(ContainerSaveData, (), (containerData, position, rotation, areas, isPhysicOn))

struct ItemBoxSaveData {
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};
  // The box's product in the product catalogue; -1 for an empty box.
  int itemDataID = -1;
  int itemLeft = 0;
  bool isOpen = false;
  BoxType boxType = BoxType::BoxTshirt;
  int packageSize = 0;
};
BOOST_DESCRIBE_STRUCT(ItemBoxSaveData, (), (position, rotation, itemDataID, itemLeft, isOpen, boxType, packageSize))

struct WorldSaveData {
  std::vector<ContainerSaveData> containerList;
  std::vector<ItemBoxSaveData> itemBoxList;
  // The orders still to come, in the order they will arrive.
  std::vector<Order> orders;
  int deliverIndex = 0;
  bool rated = false;
};
BOOST_DESCRIBE_STRUCT(WorldSaveData, (), (containerList, itemBoxList, orders, deliverIndex, rated))

}  // namespace game
