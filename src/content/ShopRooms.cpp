// The rooms of the shop: floors, walls, ceilings, their trim and lamps, and the
// colliders, placing areas and occluders that go with them.

#include <cmath>

#include "content/ShopBuild.h"
#include "content/ShopModels.h"
#include "content/ShopPalette.h"
#include "content/WallGeometry.h"

namespace content::shop {
using namespace engine;
namespace {

constexpr float kSkirting = 0.12f, kTrimDepth = 0.025f;
constexpr float kDadoHeight = 1.0f, kDado = 0.045f;
constexpr float kCornice = 0.09f;
constexpr float kCasing = 0.1f, kCasingDepth = 0.035f;
constexpr float kFloorSlab = 0.4f, kCeilingSlab = 0.2f;
constexpr float kPlacingHeight = 1.2f, kPlacingInset = 0.1f;
constexpr float kLampSpacing = 2.5f, kLampBottom = 2.55f;
constexpr float kCeilingTile = 0.5f;
// Treads of three navigation cells, so no cell of one sees both the tread below and the one above.
constexpr float kStepRise = 0.2f, kStepRun = 0.45f;
constexpr float kMullionEvery = 1.4f, kMullion = 0.06f;
constexpr float kFacadeSkin = 0.04f;

bool Arches(const Opening& o) { return !o.window; }
bool Every(const Opening&) { return true; }
const Room& Home(const Wall& w) { return Rooms()[static_cast<size_t>(w.room)]; }

// A piece of wall from y0 to y1, with its collider, its occluder when asked, and its facade towards the garden.
void WallPiece(ShopBuild& b, const Wall& w, Span along, float y0, float y1, bool occlude) {
  float mid = (along.first + along.second) / 2, length = along.second - along.first;
  Vec3 centre = OnWall(w, mid, (y0 + y1) / 2, 0), size = WallBox(w, length, y1 - y0, kWallThickness);
  Block(b.world.Into(Home(w).name, *b.materials.floorAndWalls), centre, size, Color::White());
  Solid("wall", centre, size, kWallLayer, b.statics);
  if (occlude) Occlude(OnWall(w, mid, y0, 0), {length, y1 - y0}, WallYaw(w), b.statics);
  if (w.outside == 0) return;
  float skin = static_cast<float>(w.outside) * (kWallThickness + kFacadeSkin) / 2;
  Block(b.world.Into(kInteriorChunk, *b.materials.painted), OnWall(w, mid, (y0 + y1) / 2, skin),
        WallBox(w, length, y1 - y0, kFacadeSkin), palette::kRearRender);
}

// Whether another wall on the same line carries on from `end`: then this one stops there, or the
// faces of the two would overlap in one plane and flicker.
bool Continued(const Wall& w, float end) {
  for (const Wall& other : Walls())
    if (&other != &w && other.alongX == w.alongX && other.at == w.at && (other.from == end || other.to == end))
      return true;
  return false;
}

void BuildWallBody(ShopBuild& b, const Wall& w) {
  // Into the wall it meets, stopping just short of that wall's far face.
  constexpr float kHalf = kWallThickness / 2 - 0.003f;
  float from = w.from - (Continued(w, w.from) ? 0 : kHalf), to = w.to + (Continued(w, w.to) ? 0 : kHalf);
  for (Span s : SolidSpans(from, to, w.openings, Every)) WallPiece(b, w, s, 0, w.top, s.second - s.first > 0.5f);
  for (const Opening& o : w.openings) {
    if (o.top < w.top) WallPiece(b, w, {o.from, o.to}, o.top, w.top, false);
    if (o.window) WallPiece(b, w, {o.from, o.to}, 0, o.bottom, false);
  }
  if (w.outside != 0) {
    MeshBuilder& coping = b.world.Into(kInteriorChunk, *b.materials.painted);
    Block(coping, OnWall(w, (w.from + w.to) / 2, w.top + 0.05f, 0), WallBox(w, w.to - w.from + 0.3f, 0.1f, 0.34f),
          palette::kKerb);
  }
}

// Glass in a charcoal frame with mullions, a sill inside, and a collider across it.
void BuildWindow(ShopBuild& b, const Wall& w, const Opening& o) {
  const Room& home = Home(w);
  MeshBuilder& frame = b.world.Into(kInteriorChunk, *b.materials.painted);
  float length = o.to - o.from, height = o.top - o.bottom, mid = (o.from + o.to) / 2;
  Placement pane{OnWall(w, mid, (o.bottom + o.top) / 2, 0), {90, WallYaw(w), 0}};
  b.world.Into(home.name, *b.materials.glass).Plane({length, height}, Color::White(), pane);
  int panes = std::max(1, static_cast<int>(std::ceil(length / kMullionEvery)));
  for (int i = 0; i <= panes; ++i)
    Block(frame,
          OnWall(w, o.from + length * static_cast<float>(i) / static_cast<float>(panes), (o.bottom + o.top) / 2, 0),
          WallBox(w, kMullion, height, 0.09f), palette::kCharcoal);
  for (float y : {o.bottom, o.top})
    Block(frame, OnWall(w, mid, y, 0), WallBox(w, length, kMullion, 0.09f), palette::kCharcoal);
  float inside = -static_cast<float>(w.outside) * (kWallThickness / 2 + 0.05f);
  Block(frame, OnWall(w, mid, o.bottom - 0.02f, inside), WallBox(w, length + 0.1f, 0.04f, 0.12f), palette::kOak);
  Barrier("window", OnWall(w, mid, (o.bottom + o.top) / 2, 0), WallBox(w, length, height, 0.05f), b.statics);
}

// Oak casing round an arch, on the side of `room`.
void Casing(MeshBuilder& trim, const Wall& w, const Opening& o, int side, float floor) {
  float across = static_cast<float>(side) * (kWallThickness + kCasingDepth) / 2, height = o.top - floor;
  for (float edge : {o.from - kCasing / 2, o.to + kCasing / 2})
    Block(trim, OnWall(w, edge, floor + height / 2, across), WallBox(w, kCasing, height, kCasingDepth), palette::kOak);
  Block(trim, OnWall(w, (o.from + o.to) / 2, o.top + kCasing / 2, across),
        WallBox(w, o.to - o.from + 2 * kCasing, kCasing, kCasingDepth), palette::kOak);
}

// Skirting, dado rail and cornice along each room the wall faces, and casings round its arches.
void BuildWallTrim(ShopBuild& b, const Wall& w) {
  for (int side : {-1, 1})
    for (const Room& room : Rooms()) {
      Span along;
      if (!Faces(room, w, side, along)) continue;
      MeshBuilder& trim = b.world.Into(kInteriorChunk, *b.materials.painted);
      float face = static_cast<float>(side) * kWallThickness / 2, floor = room.floor.floorY;
      auto strip = [&](float y, float height, float depth, const Color& color, auto cut) {
        for (auto [a, c] : SolidSpans(along.first, along.second, w.openings, cut))
          Block(trim, OnWall(w, (a + c) / 2, y + height / 2, face + static_cast<float>(side) * depth / 2),
                WallBox(w, c - a, height, depth), color);
      };
      strip(floor, kSkirting, kTrimDepth, palette::kTeal, Arches);
      strip(floor + kDadoHeight, kDado, kTrimDepth, palette::kOak,
            [floor](const Opening& o) { return !o.window || o.bottom < floor + kDadoHeight + kDado; });
      strip(room.ceiling - kCornice, kCornice, kCornice * 0.6f, palette::kCream, [](const Opening&) { return false; });
      for (const Opening& o : w.openings)
        if (!o.window) Casing(trim, w, o, side, floor);
    }
}

// The gallery's platform and the two steps up to it along its side on the back room.
void BuildRaisedFloor(ShopBuild& b, const Room& room) {
  const Area& f = room.floor;
  MeshBuilder& mesh = b.world.Into(room.name, *b.materials.floorAndWalls);
  int steps = static_cast<int>(std::lround(f.floorY / kStepRise));
  for (int k = 0; k < steps; ++k) {
    float top = k + 1 == steps ? f.floorY : kStepRise * static_cast<float>(k + 1);
    float from = k + 1 == steps ? f.minX : f.maxX - kStepRun * static_cast<float>(k + 1),
          to = f.maxX - kStepRun * static_cast<float>(k);
    Vec3 centre{(from + to) / 2, top / 2, (f.minZ + f.maxZ) / 2}, size{to - from, top, f.SizeZ()};
    Block(mesh, centre, size, Color::White());
    Solid("floor", centre, size, kGroundLayer, b.statics);
  }
}

void BuildFloor(ShopBuild& b, const Room& room) {
  const Area& f = room.floor;
  Transform* parent = room.section < 0 ? b.statics : &b.sections[static_cast<size_t>(room.section)]->GetTransform();
  Area placing = f;
  if (f.floorY > 0) {
    BuildRaisedFloor(b, room);
    placing.maxX -= kStepRun * std::round(f.floorY / kStepRise - 1);
  } else {
    b.world.Into(room.name, *b.materials.floorAndWalls).Plane({f.SizeX(), f.SizeZ()}, Color::White(), {f.Centre()});
    if (room.section >= 0)
      Solid("floor", f.Centre() - Vec3(0, kFloorSlab / 2, 0), {f.SizeX(), kFloorSlab, f.SizeZ()}, kGroundLayer, parent);
  }
  Trigger("placing area", placing.Centre() + Vec3(0, kPlacingHeight / 2, 0),
          {placing.SizeX() - kPlacingInset, kPlacingHeight, placing.SizeZ() - kPlacingInset}, kPlacingAreaLayer,
          parent);
}

// The hall's floor in pieces: those that must stay clear are tagged, so no shelf is placed on them.
void BuildHallFloorColliders(ShopBuild& b) {
  auto piece = [&](const Area& a, bool clear) {
    Solid(clear ? "floor (keep clear)" : "floor", a.Centre() - Vec3(0, kFloorSlab / 2, 0),
          {a.SizeX(), kFloorSlab, a.SizeZ()}, kGroundLayer, b.statics, clear ? kUnplaceableTag : std::string_view{});
  };
  for (const Area& a : KeepClear()) piece(a, true);
  const Area& door = KeepClear()[2];
  piece({kMainHall.minX, door.minX, door.minZ, kMainHall.maxZ}, false);
  piece({door.minX, door.maxX, door.maxZ, kMainHall.maxZ}, false);
}

// Pendant lamps on a grid of about 2.5 m, kept clear of the fitting room.
void BuildCeiling(ShopBuild& b, const Room& room, const Area& fittingRoom) {
  const Area& f = room.floor;
  // Tiles of half a metre: the ceiling is lit at its vertices, where the lamp mask is read.
  MeshBuilder& ceiling = b.world.Into(kInteriorChunk, *b.materials.ceiling);
  int tilesX = static_cast<int>(std::ceil(f.SizeX() / kCeilingTile)),
      tilesZ = static_cast<int>(std::ceil(f.SizeZ() / kCeilingTile));
  Vec2 tile{f.SizeX() / static_cast<float>(tilesX), f.SizeZ() / static_cast<float>(tilesZ)};
  for (int i = 0; i < tilesX; ++i)
    for (int j = 0; j < tilesZ; ++j)
      ceiling.Plane(tile, Color::White(),
                    {{f.minX + tile.x * (static_cast<float>(i) + 0.5f), room.ceiling,
                      f.minZ + tile.y * (static_cast<float>(j) + 0.5f)},
                     {180, 0, 0}});
  Solid("ceiling", {f.Centre().x, room.ceiling + kCeilingSlab / 2, f.Centre().z}, {f.SizeX(), kCeilingSlab, f.SizeZ()},
        kWallLayer, b.statics);
  int nx = std::max(1, static_cast<int>(std::lround(f.SizeX() / kLampSpacing)));
  int nz = std::max(1, static_cast<int>(std::lround(f.SizeZ() / kLampSpacing)));
  float drop = room.ceiling - f.floorY - kLampBottom;
  MeshData shade = models::PendantShade(drop).Data(), glow = models::PendantGlow(drop).Data();
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      Vec3 at{f.minX + (static_cast<float>(i) + 0.5f) * f.SizeX() / static_cast<float>(nx), room.ceiling,
              f.minZ + (static_cast<float>(j) + 0.5f) * f.SizeZ() / static_cast<float>(nz)};
      if (fittingRoom.Contains(at.x, at.z)) continue;
      b.world.Into(kInteriorChunk, *b.materials.painted).Append(shade, {at});
      b.world.Into(kInteriorChunk, *b.materials.shopLamps).Append(glow, {at});
      b.ceilingLamps.emplace_back(at.x, f.floorY, at.z);
    }
}

// The fitting room in the hall's back corner and the delivery pallet by the door.
Area BuildHallFittings(ShopBuild& b) {
  const Vec3 size = models::kFittingRoomSize;
  constexpr float kFace = kWallThickness / 2;
  const Vec3 at{kMainHall.minX + kFace, 0, kMainHall.maxZ - kFace - size.x / 2};
  Mesh& frame = SharedMesh("shop/fitting room", models::FittingRoom);
  Mesh& walls = SharedMesh("shop/fitting room walls", models::FittingRoomWalls);
  Place(frame, *b.materials.painted, at, 90, b.props, "fitting room");
  Place(walls, *b.materials.walls, at, 90, b.props, "fitting room walls").SetContactShadow(false);
  Area footprint{at.x, at.x + size.z, at.z - size.x / 2, at.z + size.x / 2};
  Solid("fitting room", footprint.Centre() + Vec3(0, size.y / 2, 0), {size.z, size.y, size.x}, kWallLayer, b.statics);
  Vec3 pallet{kDelivery.position.x, 0, kDelivery.position.z};
  Place(SharedMesh("shop/delivery pallet", models::DeliveryPallet), *b.materials.painted, pallet, 90, b.props,
        "delivery pallet");
  Solid("delivery pallet", pallet + Vec3(0, models::kPalletHeight / 2, 0), {1.2f, models::kPalletHeight, 1.0f},
        kWallLayer, b.statics, {}, 90);
  return footprint;
}

// Teal panelling to the dado behind the counter, which marks out the till's corner of the hall.
void BuildCounterPanelling(ShopBuild& b) {
  MeshBuilder& trim = b.world.Into(kInteriorChunk, *b.materials.painted);
  constexpr float kFace = kWallThickness / 2, kBoard = 0.3f, kDepth = 0.03f, kReach = 4.4f;
  // Along a wall line (x at z = at, or z at x = at) into the hall by `inward`, from `from` to `to`.
  auto panel = [&](bool alongX, float at, float inward, float from, float to) {
    auto box = [&](float along, float length, float height, float depth, const Color& c) {
      float across = at + inward * (kFace + depth / 2);
      Vec3 centre = alongX ? Vec3(along, height / 2, across) : Vec3(across, height / 2, along);
      Block(trim, centre, alongX ? Vec3(length, height, depth) : Vec3(depth, height, length), c);
    };
    box((from + to) / 2, to - from, kDadoHeight, kDepth, palette::kTeal);
    for (float g = from + kBoard; g < to - 0.05f; g += kBoard)
      box(g, 0.015f, kDadoHeight - 0.1f, kDepth + 0.01f, palette::kTealDark);
  };
  panel(true, kMainHall.minZ, 1, kMainHall.minX + kFace, kMainHall.minX + kReach);
  panel(false, kMainHall.minX, 1, kMainHall.minZ + kFace, KeepClear()[0].maxZ);
}

}  // namespace

void BuildRooms(ShopBuild& b) {
  BuildCounterPanelling(b);
  Area fittingRoom = BuildHallFittings(b);
  for (const Wall& w : Walls()) {
    BuildWallBody(b, w);
    BuildWallTrim(b, w);
    for (const Opening& o : w.openings)
      if (o.window) BuildWindow(b, w, o);
  }
  for (const Room& room : Rooms()) {
    BuildFloor(b, room);
    BuildCeiling(b, room, fittingRoom);
  }
  BuildHallFloorColliders(b);
}

}  // namespace content::shop
