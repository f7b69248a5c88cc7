#pragma once
// Where things are in the shop: the plan of the hall and its eight sections, the
// named spots where the rest of content puts its objects, the layers and tags the
// scene's colliders use, and how the navigation mesh is built from them.
//
// The shop front stands on x = 0 and faces the street, which lies towards +x; the
// shop runs back towards -x; y is up and the floor is at y = 0. A spot's rotation is
// in Euler degrees, and its forward (+z) is the way the front of its object faces.
// A sign turned to yaw 270 (as the door sign is while the shop is open) shows its
// local -z face to the street. BuildShop makes every spot an empty node of the same
// name under the root "Spots".

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
struct NavMeshSettings;
}

namespace content::shop {

// The layers the game names; Install writes their names into the engine's table.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;  // the player's invisible fences, which customers walk through
inline constexpr int kFirstPersonLayer = 6;
inline constexpr int kPickableLayer = 7;
inline constexpr int kItemAreaLayer = 8;
inline constexpr int kGroundLayer = 9;  // every floor that can be walked, in the shop and outside
inline constexpr int kWallLayer = 10;   // walls, hoardings, ceilings, railings and the fixtures built in
inline constexpr int kInteractableLayer = 11;
inline constexpr int kPlacingAreaLayer = 12;  // triggers over the floor where shelves may stand
inline constexpr std::string_view kPlayerTag = "Player";
// On the floor colliders that must stay clear: the door, the queue, the counter, the delivery pallet.
inline constexpr std::string_view kUnplaceableTag = "Unplaceable";

// Names the layers above in the engine's table.
void NameLayers();
// Floors of "Ground" are walked; colliders of "Default", "Wall", "Pickable" and
// "Interactable" carve the mesh under them (shelves, boxes, the counter, hoardings).
engine::NavMeshSettings NavigationSettings();

// A rectangle of floor at a height.
struct Area {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  float floorY = 0;
  constexpr float SizeX() const { return maxX - minX; }
  constexpr float SizeZ() const { return maxZ - minZ; }
  constexpr engine::Vec3 Centre() const { return {(minX + maxX) / 2, floorY, (minZ + maxZ) / 2}; }
  constexpr bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

struct Spot {
  std::string_view name;
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};
  // The free box the shop keeps for the spot's object, in the spot's own axes: across, up, deep.
  engine::Vec3 room{0};
};

// The hall the game starts with.
inline constexpr Area kMainHall{-10, 0, -5, 5};

// A section of the catalogue (by asset name) and the floor it opens behind its hoarding.
struct SectionPlan {
  std::string_view asset;
  Area floor;
};
// In the order of the catalogue's chain: each opens from the hall or from one before it.
// The gallery stands 0.6 up and is reached by two steps along its side on the back room.
inline constexpr std::array<SectionPlan, 8> kSections = {{
    {"SectionWindowCorner", {-3, 0, 5, 9}},
    {"SectionFittingNook", {-7, -3, 5, 9}},
    {"SectionShoeGallery", {-13, -10, -1, 5}},
    {"SectionAccessoryBay", {-12, -7, 5, 9}},
    {"SectionBackRoom", {-15, -10, -7, -1}},
    {"SectionGardenAnnex", {-19, -13, -1, 5}},
    {"SectionUpperGallery", {-20, -15, -9, -1, 0.6f}},
    {"SectionFlagshipHall", {-15, -5, -13, -7}},
}};

// The player's first place, looking into the shop from beside the door.
inline constexpr Spot kPlayerStart{"PlayerStart", {-1.4f, 0, 0.4f}, {0, -105, 0}};

// The checkout counter: its long side runs along x, the customers' side faces +z.
inline constexpr Spot kCounter{"Counter", {-7.5f, 0, -3.3f}, {0, 0, 0}, {2.8f, 1.2f, 0.8f}};
// Where the counter puts the player: behind it, looking at yaw 22 and pitch 27 (rotation is the look).
inline constexpr Spot kCounterPlayer{"CounterPlayer", {-8.2f, 0, -4.25f}, {27, 22, 0}};
// The computer's desk against the back wall, its screen towards +x.
inline constexpr Spot kComputer{"Computer", {-9.65f, 0, -4.25f}, {0, 90, 0}, {1.3f, 1.6f, 0.7f}};
// Where the computer puts the player: looking at yaw -90 and pitch 10.
inline constexpr Spot kComputerPlayer{"ComputerPlayer", {-8.85f, 0, -4.25f}, {10, -90, 0}};

// The queue: spot 0 faces the counter, the others follow it towards the shop front.
inline constexpr int kQueueLength = 9;
inline constexpr float kQueueSpacing = 0.75f;
constexpr Spot QueueSpot(int index) {
  constexpr std::array<std::string_view, kQueueLength> kNames = {"Queue0", "Queue1", "Queue2", "Queue3", "Queue4",
                                                                 "Queue5", "Queue6", "Queue7", "Queue8"};
  return {
      kNames[static_cast<size_t>(index)], {-7.45f + kQueueSpacing * static_cast<float>(index), 0, -2.35f}, {0, 180, 0}};
}

// The recycling bin, in the front corner by the window.
inline constexpr Spot kTrashBin{"TrashBin", {-0.55f, 0, 4.45f}, {0, -135, 0}, {0.7f, 1.0f, 0.7f}};
// The open and closed sign hanging inside the front window left of the door, as it hangs while open.
inline constexpr Spot kDoorSign{"DoorSign", {-0.12f, 1.55f, -1.5f}, {0, 270, 0}, {0.6f, 0.4f, 0.05f}};
// The name sign on the fascia above the awning, facing the street.
inline constexpr Spot kNameSign{"NameSign", {0.17f, 3.45f, 0}, {0, 90, 0}, {6.0f, 0.8f, 0.1f}};
// Where delivered boxes and furniture appear: over the pallet right of the door. The box
// spawn point, the fallback spawn point of saved objects and the out-of-bounds return.
inline constexpr Spot kDelivery{"Delivery", {-1.3f, 0.45f, 2.5f}, {0, 90, 0}};
// The tutorial's starting shelf, against the right wall of the hall, and its starting box.
inline constexpr Spot kStartingShelf{"StartingShelf", {-5.5f, 0, 4.65f}, {0, 180, 0}, {2.2f, 2.0f, 0.6f}};
inline constexpr Spot kStartingBox{"StartingBox", {-2.3f, 0.3f, 2.4f}, {0, 75, 0}};
// Where the timed gift box appears, beside the way in.
inline constexpr Spot kGiftBox{"GiftBox", {-2.2f, 0.3f, -1.3f}, {0, 60, 0}};

// Customers come up from the underground station on the pavement and go back down it.
inline constexpr std::array<Spot, 2> kCustomerSpawns = {{
    {"CustomerSpawn0", {1.55f, -2.8f, -22.0f}, {0, 0, 0}},
    {"CustomerSpawn1", {2.25f, -2.8f, -22.4f}, {0, 0, 0}},
}};
inline constexpr Spot kCustomerExit{"CustomerExit", {1.9f, -2.8f, -22.8f}, {0, 180, 0}};

// The catch volume under everything (a box: centre and size) that returns fallen bodies.
inline constexpr engine::Vec3 kCatchVolumeCentre{-5, -8, 0};
inline constexpr engine::Vec3 kCatchVolumeSize{90, 4, 110};

// Every spot, for building and checking them.
std::array<Spot, 15 + kQueueLength> AllSpots();

}  // namespace content::shop
