/*
 * Turns the constants of the shop's plan into what is needed at run time: the engine's layer
 * names, the navigation mesh's settings and one flat list of spots. The functions keep no state
 * and do not depend on each other.
 */
#include "content/ShopLayout.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Layers.h"

namespace content::shop {

void NameLayers() {
  static constexpr std::pair<int, const char*> kNames[] = {
      {kDefaultLayer, "Default"},
      {kIgnoreRaycastLayer, "Ignore Raycast"},
      {kFirstPersonLayer, "FirstPerson"},
      {kPickableLayer, "Pickable"},
      {kItemAreaLayer, "ItemArea"},
      {kGroundLayer, "Ground"},
      {kWallLayer, "Wall"},
      {kInteractableLayer, "Interactable"},
      {kPlacingAreaLayer, "PlacingArea"},
  };
  for (auto [layer, name] : kNames) engine::layers::SetName(layer, name);
}

engine::NavMeshSettings NavigationSettings() {
  engine::NavMeshSettings settings;
  // The settings take bit masks, not layer numbers: layer 9 becomes 512. Layers in neither mask,
  // such as Ignore Raycast, neither carry nor carve the mesh.
  settings.walkableLayers = 1 << kGroundLayer;
  settings.obstacleLayers =
      (1 << kDefaultLayer) | (1 << kWallLayer) | (1 << kPickableLayer) | (1 << kInteractableLayer);
  return settings;
}

std::array<Spot, 15 + kQueueLength> AllSpots() {
  std::array<Spot, 15 + kQueueLength> spots = {kPlayerStart,       kCounter,           kCounterPlayer, kComputer,
                                               kComputerPlayer,    kTrashBin,          kDoorSign,      kNameSign,
                                               kDelivery,          kStartingShelf,     kStartingBox,   kGiftBox,
                                               kCustomerSpawns[0], kCustomerSpawns[1], kCustomerExit};
  // The queue follows the 15 named spots, in slots 15 to 23. A new named spot must raise every 15,
  // here and in the header, or Queue0 overwrites it.
  for (int i = 0; i < kQueueLength; ++i) spots[15 + static_cast<size_t>(i)] = QueueSpot(i);
  return spots;
}

}  // namespace content::shop
