#pragma once
// Private to the shop's builders: the rooms of the building and the walls between
// them, with their arches and windows, as the builders read them.

#include <span>
#include <string_view>
#include <vector>

#include "content/ShopLayout.h"

namespace content::shop {

inline constexpr float kWallThickness = 0.2f;
inline constexpr float kArchHeight = 2.6f;

struct Room {
  std::string_view name;  // the section's asset, or "MainHall"
  Area floor;
  float ceiling = 3.2f;  // height above y = 0
  int section = -1;      // index in kSections; -1 for the hall
};

// A gap in a wall: an arch from the floor (closed by the hoarding of `section`
// until it opens, or always open at -1), or a glazed window from `bottom` up.
struct Opening {
  float from = 0, to = 0;  // along the wall
  float top = kArchHeight;
  float bottom = 0;
  int section = -1;
  bool window = false;
};

// A straight wall on a line of x or z, `kWallThickness` thick, centred on the line.
struct Wall {
  bool alongX = true;  // runs along x at z = at, or along z at x = at
  float at = 0;
  float from = 0, to = 0;
  float top = 3.2f;
  int room = 0;     // the room whose meshes it joins (and is culled with)
  int outside = 0;  // +1 or -1: the side that the garden sees, which gets a facade; 0 inside or hidden
  std::vector<Opening> openings;
};

std::span<const Room> Rooms();
std::span<const Wall> Walls();
// The room that holds a point of the floor plan; null outside the building.
const Room* RoomAt(float x, float z);

// Where the hall's floor must stay clear of shelves (door, delivery, queue, counter).
std::span<const Area> KeepClear();

}  // namespace content::shop
