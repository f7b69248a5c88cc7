/*
 * Holds the shop's floor plan as fixed tables of rooms, walls and keep-clear areas, and finds the
 * room at a point. Rooms take their names and floors from kSections; walls point to rooms by their
 * place in kRooms, and arches point to sections by their place in kSections. The tables are tied
 * by position alone, so a row inserted or moved in one of them has to be matched in the enums. The
 * room builders walk the spans handed out at the end.
 */
#include "content/ShopPlan.h"

#include <array>

namespace content::shop {
namespace {

// The index is not checked, so it has to be an enumerator of Section.
constexpr const SectionPlan& S(int i) { return kSections[static_cast<size_t>(i)]; }
// These values index kSections directly, so they follow its order. They also end up in
// Room::section and Opening::section.
enum Section {
  kWindowCorner,
  kFittingNook,
  kShoeGallery,
  kAccessoryBay,
  kBackRoom,
  kGardenAnnex,
  kUpperGallery,
  kFlagshipHall
};
// Positions in kRooms. The hall takes 0, so a section's room is one above its section: kBackRoom
// is 4, kBackRoomRoom is 5. Passing the wrong enum compiles, since both turn into int.
enum RoomIndex {
  kHall,
  kWindowCornerRoom,
  kFittingNookRoom,
  kShoeGalleryRoom,
  kAccessoryBayRoom,
  kBackRoomRoom,
  kAnnexRoom,
  kGalleryRoom,
  kFlagshipRoom
};

// Ceilings are measured from y = 0, not from a raised floor.
const std::array<Room, 9> kRooms = {{
    {"MainHall", kMainHall, 3.2f, -1},
    {S(kWindowCorner).asset, S(kWindowCorner).floor, 3.2f, kWindowCorner},
    {S(kFittingNook).asset, S(kFittingNook).floor, 3.2f, kFittingNook},
    {S(kShoeGallery).asset, S(kShoeGallery).floor, 3.2f, kShoeGallery},
    {S(kAccessoryBay).asset, S(kAccessoryBay).floor, 3.2f, kAccessoryBay},
    {S(kBackRoom).asset, S(kBackRoom).floor, 3.2f, kBackRoom},
    {S(kGardenAnnex).asset, S(kGardenAnnex).floor, 3.4f, kGardenAnnex},
    {S(kUpperGallery).asset, S(kUpperGallery).floor, 3.9f, kUpperGallery},
    {S(kFlagshipHall).asset, S(kFlagshipHall).floor, 4.2f, kFlagshipHall},
}};

// An arch closed by a section's hoarding.
Opening Arch(float from, float to, int section, float top = kArchHeight) { return {from, to, top, 0, section, false}; }
Opening Window(float from, float to, float bottom, float top) { return {from, to, top, bottom, -1, true}; }
// `outside` gives the side of the line that gets the facade: +1 towards greater z, -1 towards
// smaller.
Wall AlongX(float z, float from, float to, float top, int room, int outside = 0, std::vector<Opening> gaps = {}) {
  return {true, z, from, to, top, room, outside, std::move(gaps)};
}
Wall AlongZ(float x, float from, float to, float top, int room, int outside = 0, std::vector<Opening> gaps = {}) {
  return {false, x, from, to, top, room, outside, std::move(gaps)};
}

// The walls of the plan (the shop front on x = 0 is built apart). Outside walls towards
// the neighbours are never seen from outside; those towards the garden are.
const std::vector<Wall>& WallList() {
  // Built on the first call and kept unchanged, because Walls() hands out a span into it and
  // Continued() tells walls apart by address. A line is split where the room, height or facade
  // changes: z = 5 breaks at x = -10, -12 and -13. The pieces must share exactly the same end
  // value, as Continued() compares with ==. A wall between two rooms takes the higher ceiling,
  // such as 3.4 between shoe gallery and annex.
  static const std::vector<Wall> walls = {
      AlongX(-5, -10, 0, 3.2f, kHall),
      AlongX(5, -10, 0, 3.2f, kHall, 0, {Arch(-2.8f, -1.0f, kWindowCorner)}),
      AlongX(5, -12, -10, 3.2f, kShoeGalleryRoom),
      AlongX(5, -13, -12, 3.2f, kShoeGalleryRoom, +1),
      AlongX(9, -12, 0, 3.2f, kFittingNookRoom),
      AlongX(-1, -13, -10, 3.2f, kShoeGalleryRoom, 0, {Arch(-12.6f, -10.4f, kBackRoom)}),
      AlongX(-1, -15, -13, 3.4f, kBackRoomRoom),
      AlongX(-1, -19, -15, 3.9f, kAnnexRoom),
      AlongX(-1, -20, -19, 3.9f, kGalleryRoom, +1),
      AlongX(-7, -15, -10, 4.2f, kBackRoomRoom, 0, {Arch(-14.2f, -10.8f, kFlagshipHall, 2.9f)}),
      AlongX(-7, -10, -5, 4.2f, kFlagshipRoom),
      AlongX(-9, -20, -15, 3.9f, kGalleryRoom, -1),
      AlongX(-13, -15, -5, 4.2f, kFlagshipRoom),
      AlongX(5, -19, -13, 3.4f, kAnnexRoom, +1, {Window(-19, -13, 0.45f, 3.0f)}),
      AlongZ(-3, 5, 9, 3.2f, kWindowCornerRoom, 0, {Arch(5.6f, 8.4f, kFittingNook)}),
      AlongZ(-7, 5, 9, 3.2f, kFittingNookRoom, 0, {Arch(5.8f, 8.2f, kAccessoryBay)}),
      AlongZ(-10, -1, 5, 3.2f, kHall, 0, {Arch(-0.6f, 1.8f, kShoeGallery)}),
      AlongZ(-10, -5, -1, 3.2f, kHall),
      AlongZ(-10, -7, -5, 3.2f, kBackRoomRoom),
      AlongZ(-12, 5, 9, 3.2f, kAccessoryBayRoom, -1, {Window(5.8f, 8.2f, 0.9f, 2.5f)}),
      AlongZ(-13, -1, 5, 3.4f, kShoeGalleryRoom, 0, {Arch(0.2f, 3.8f, kGardenAnnex, 2.8f)}),
      AlongZ(-15, -7, -1, 3.9f, kBackRoomRoom, 0, {Arch(-6.2f, -1.8f, kUpperGallery, 3.2f)}),
      AlongZ(-15, -9, -7, 4.2f, kGalleryRoom),
      AlongZ(-15, -13, -9, 4.2f, kFlagshipRoom),
      AlongZ(-19, -1, 5, 3.4f, kAnnexRoom, -1, {Window(-1, 5, 0.45f, 3.0f)}),
      AlongZ(-20, -9, -1, 3.9f, kGalleryRoom, -1, {Window(-8.2f, -6.2f, 1.5f, 3.2f), Window(-3.8f, -1.8f, 1.5f, 3.2f)}),
      AlongZ(-5, -13, -7, 4.2f, kFlagshipRoom),
  };
  return walls;
}

// The counter with the way behind it, the queue before it, and the door with the delivery pallet.
constexpr std::array<Area, 3> kKeepClear = {{
    {-10, 0, -5, -2.9f},
    {-10, 0, -2.9f, -1.8f},
    {-2.5f, 0, -1.8f, 3.6f},
}};

}  // namespace

std::span<const Room> Rooms() { return kRooms; }
std::span<const Wall> Walls() { return WallList(); }
// The order matters to callers: the panelling reads entry 0 as the counter, and the hall's floor
// colliders read entry 2 as the door.
std::span<const Area> KeepClear() { return kKeepClear; }

// Takes the first match in the order of kRooms.
const Room* RoomAt(float x, float z) {
  for (const Room& room : kRooms)
    if (room.floor.Contains(x, z)) return &room;
  return nullptr;
}

}  // namespace content::shop
