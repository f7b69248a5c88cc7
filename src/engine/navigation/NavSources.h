#pragma once
// Private to the navigation folder: the colliders and obstacles that the mesh is
// built from, what each looked like at the last build, and which tiles wait for
// a rebuild because something appeared, moved or went away.

#include <map>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/navigation/NavTileBuilder.h"
#include "engine/scene/TransformWatch.h"

namespace engine {

class Collider;
class NavObstacle;
struct OrientedBox;

struct NavSource {
  enum class Kind { Floor, Carve };
  Kind kind = Kind::Floor;
  uint32_t stamp = 0;
  int layer = 0;
  uint64_t seen = 0;
  Bounds bounds;
  std::vector<Vec3> vertices;  // floor: world-space triangles
  std::vector<int> indices;
  NavCarve carve;  // carve: the volume
};

class NavSources {
 public:
  using TileKey = std::pair<int, int>;  // (z, x), so that tiles build row by row

  NavSources(World& world, const NavMeshSettings& settings) : settings_(settings), watch_(world) {}
  // Compares the colliders and obstacles with what the mesh knows and marks the tiles that changed.
  void Poll(std::span<Collider* const> colliders, std::span<NavObstacle* const> obstacles, double now);
  // The same, when no source can have appeared, gone or changed layer since the last poll:
  // only those whose transforms changed are looked at.
  void PollMoved(double now);
  // Waiting tiles, each with the time from which it may be rebuilt.
  std::map<TileKey, double>& Waiting() { return waiting_; }
  const std::map<TileKey, double>& Waiting() const { return waiting_; }
  // Fills the input of a tile with every source that reaches into it.
  void Gather(TileKey tile, NavTileInput& input) const;

 private:
  struct IdOrder {
    bool operator()(ObjectId a, ObjectId b) const {
      return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
  };
  // Notes a collider or obstacle as seen; describes it again when its transform or layer changed.
  template <class T>
  void Track(const T& object, NavSource::Kind kind, double now);
  void MarkTiles(const Bounds& bounds, double readyAt);

  const NavMeshSettings& settings_;
  std::map<ObjectId, NavSource, IdOrder> sources_;
  std::map<TileKey, double> waiting_;
  uint64_t round_ = 0;
  TransformWatch watch_;
  std::vector<Transform*> moved_;
};

}  // namespace engine
