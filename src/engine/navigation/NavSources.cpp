/*
 * Turns colliders and obstacles into plain geometry and works out which mesh tiles they make
 * stale. An object is stored as triangles if it is floor, or as a footprint with a height range if
 * it carves. Poll looks at everything and also finds what has gone; PollMoved looks only at
 * transforms that moved. Both go through Track, which puts the tiles under a changed object on the
 * waiting list with the time they fall due. Gather later collects what reaches one tile.
 */
#include "engine/navigation/NavSources.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Moves smaller than this leave the mesh as it is.
constexpr float kMoveTolerance = 0.01f;

std::array<Vec3, 8> Corners(const OrientedBox& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the sides: corner 5 is binary 101, so +x, -y, +z.
    Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    corners[static_cast<size_t>(i)] = box.center + box.rotation * (sign * box.extents);
  }
  return corners;
}

Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds = Bounds::FromMinMax(points[0], points[0]);
  for (Vec3 p : points) bounds.Encapsulate(p);
  return bounds;
}

// A box's twelve triangles, each wound so that Recast's normal points out of the box.
void AddBox(const OrientedBox& box, NavSource& source) {
  // Corners go round each face, so 0, 2, 6, 4 splits into triangles 0, 2, 6 and 0, 6, 4; the
  // winding is settled below.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  std::array<Vec3, 8> corners = Corners(box);
  source.vertices.assign(corners.begin(), corners.end());
  for (const auto& face : kFaces) {
    Vec3 faceCenter(0);
    for (int corner : face) faceCenter += source.vertices[static_cast<size_t>(corner)] * 0.25f;
    Vec3 outward = faceCenter - box.center;
    for (int t = 0; t < 2; ++t) {
      int a = face[0], b = face[1 + t], c = face[2 + t];
      Vec3 va = source.vertices[static_cast<size_t>(a)];
      Vec3 normal =
          glm::cross(source.vertices[static_cast<size_t>(b)] - va, source.vertices[static_cast<size_t>(c)] - va);
      if (glm::dot(normal, outward) < 0) std::swap(b, c);
      source.indices.insert(source.indices.end(), {a, b, c});
    }
  }
}

void DescribeFloor(const Collider& collider, NavSource& source) {
  source.vertices.clear();
  source.indices.clear();
  ColliderShape shape = collider.Shape();
  if (shape.kind != ColliderShape::Kind::Mesh) {
    AddBox(collider.WorldBox(), source);
  } else {
    const Transform& t = collider.GetTransform();
    for (Vec3 v : shape.vertices) source.vertices.push_back(t.TransformPoint(v));
    source.indices.assign(shape.indices.begin(), shape.indices.end());
  }
  source.bounds = source.vertices.empty() ? Bounds{} : BoundsOf(source.vertices);
}

// The convex hull of points on the ground plane (Andrew's monotone chain); returns its corner count.
int Hull(std::array<Vec3, 8> points, std::array<Vec3, 8>& hull) {
  std::sort(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  auto turn = [](Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::array<Vec3, 17> chain{};
  int n = 0;
  // Drops earlier corners until the last turn is clearly positive; the small tolerance also drops
  // repeated points and corners along a straight edge.
  auto push = [&](Vec3 p, int floor) {
    while (n >= floor && turn(chain[static_cast<size_t>(n - 2)], chain[static_cast<size_t>(n - 1)], p) <= 1e-6f) --n;
    chain[static_cast<size_t>(n++)] = p;
  };
  for (int i = 0; i < 8; ++i) push(points[static_cast<size_t>(i)], 2);
  // The way back must not eat into the finished first half, so popping stops at its last point.
  int upper = n + 1;
  for (int i = 6; i >= 0; --i) push(points[static_cast<size_t>(i)], upper);
  // An upright box has its eight corners in four pairs seen from above: the chain ends with 5
  // entries, the hull with 4 corners.
  n = std::min(n - 1, 8);  // the first point closed the loop
  std::copy_n(chain.begin(), n, hull.begin());
  return n;
}

void DescribeCarve(const OrientedBox& box, const NavMeshSettings& settings, NavSource& source) {
  std::array<Vec3, 8> corners = Corners(box);
  source.bounds = BoundsOf(corners);
  NavCarve& carve = source.carve;
  carve.corners = Hull(corners, carve.footprint);
  // Floor within an agent's height below the obstacle is blocked too: nobody walks under a table top.
  carve.minY = source.bounds.Min().y - settings.agentHeight;
  // With an agentHeight of 1.8, a table top from 0.7 to 0.8 blocks floor from -1.1 to 0.8.
  carve.maxY = source.bounds.Max().y;
}

void Describe(const Collider& collider, NavSource::Kind kind, const NavMeshSettings& settings, NavSource& source) {
  if (kind == NavSource::Kind::Floor)
    DescribeFloor(collider, source);
  else
    DescribeCarve(collider.WorldBox(), settings, source);
}

void Describe(const NavObstacle& obstacle, NavSource::Kind, const NavMeshSettings& settings, NavSource& source) {
  const Transform& t = obstacle.GetTransform();
  // A mirrored scale must not make the half size negative: size 2 at scale -3 gives 3.
  DescribeCarve({t.TransformPoint(obstacle.Center()), obstacle.Size() * 0.5f * glm::abs(t.LossyScale()), t.Rotation()},
                settings, source);
}

bool Moved(const Bounds& a, const Bounds& b) {
  return glm::any(glm::greaterThan(glm::abs(a.center - b.center), Vec3(kMoveTolerance))) ||
         glm::any(glm::greaterThan(glm::abs(a.extents - b.extents), Vec3(kMoveTolerance)));
}

}  // namespace

// The bounds from before are kept because a move makes two places stale, the one left and the one
// entered. A new object's tiles are due at once, a moved one's only after settleSeconds.
template <class T>
void NavSources::Track(const T& object, NavSource::Kind kind, double now) {
  const Transform& t = object.GetTransform();
  uint32_t stamp = t.ChangeStamp();
  int layer = object.GetNode().Layer();
  auto [it, added] = sources_.try_emplace(object.Id());
  NavSource& source = it->second;
  // Set before the early return, or Poll would take an unchanged source for one that has gone.
  source.seen = round_;
  if (added) watch_.Watch(object.GetTransform());
  if (!added && source.stamp == stamp && source.layer == layer && source.kind == kind) return;
  Bounds before = source.bounds;
  source.stamp = stamp;
  source.layer = layer;
  source.kind = kind;
  Describe(object, kind, settings_, source);
  if (added) return MarkTiles(source.bounds, now);
  if (!Moved(before, source.bounds)) return;
  MarkTiles(before, now + settings_.settleSeconds);
  MarkTiles(source.bounds, now + settings_.settleSeconds);
}

void NavSources::Poll(std::span<Collider* const> colliders, std::span<NavObstacle* const> obstacles, double now) {
  ++round_;
  watch_.Take(moved_);  // the pass below looks at every source
  for (const Collider* collider : colliders) {
    if (collider->IsTrigger()) continue;
    uint32_t bit = 1u << collider->GetNode().Layer();
    // An object whose layer is in both masks carves; one in neither is not tracked, and if it was
    // before, the sweep below drops it.
    if (static_cast<uint32_t>(settings_.obstacleLayers) & bit)
      Track(*collider, NavSource::Kind::Carve, now);
    else if (static_cast<uint32_t>(settings_.walkableLayers) & bit)
      Track(*collider, NavSource::Kind::Floor, now);
  }
  for (const NavObstacle* obstacle : obstacles) Track(*obstacle, NavSource::Kind::Carve, now);
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (it->second.seen == round_) {
      ++it;
      continue;
    }
    MarkTiles(it->second.bounds, now);
    it = sources_.erase(it);
  }
}

void NavSources::PollMoved(double now) {
  watch_.Take(moved_);
  for (Transform* transform : moved_) {
    for (const auto& component : transform->GetNode().Components()) {
      auto it = sources_.find(component->Id());
      if (it == sources_.end()) continue;
      if (auto* collider = dynamic_cast<const Collider*>(component.get()))
        Track(*collider, it->second.kind, now);
      else if (auto* obstacle = dynamic_cast<const NavObstacle*>(component.get()))
        Track(*obstacle, NavSource::Kind::Carve, now);
    }
  }
}

void NavSources::MarkTiles(const Bounds& bounds, double readyAt) {
  float width = NavTileWidth(settings_), border = NavTileBorder(settings_);
  // Rounds down for negatives too: with a width of 10, -0.5 lies in tile -1, where a plain cast
  // would give 0.
  auto tile = [width](float v) { return static_cast<int>(std::floor(v / width)); };
  // Neighbours whose border reaches the bounds are stale too. With width 10 and border 1, bounds
  // from 9.5 to 12 mark tiles 0 and 1.
  for (int z = tile(bounds.Min().z - border); z <= tile(bounds.Max().z + border); ++z)
    for (int x = tile(bounds.Min().x - border); x <= tile(bounds.Max().x + border); ++x) {
      auto [it, added] = waiting_.try_emplace({z, x}, readyAt);
      // The later time wins, so an object on the move keeps putting its tiles off: with
      // settleSeconds at 0.5, moves at 10 and 10.2 make them due at 10.7.
      if (!added) it->second = std::max(it->second, readyAt);
    }
}

void NavSources::Gather(TileKey tile, NavTileInput& input) const {
  input.Clear();
  input.z = tile.first;
  input.x = tile.second;
  float border = NavTileBorder(settings_);
  Vec3 min(NavTileStart(settings_, input.x) - border, 0, NavTileStart(settings_, input.z) - border);
  Vec3 max(NavTileStart(settings_, input.x + 1) + border, 0, NavTileStart(settings_, input.z + 1) + border);
  bool any = false;
  for (const auto& [id, source] : sources_) {
    Vec3 lo = source.bounds.Min(), hi = source.bounds.Max();
    if (hi.x < min.x || lo.x > max.x || hi.z < min.z || lo.z > max.z) continue;
    if (source.kind == NavSource::Kind::Carve) {
      input.carves.push_back(source.carve);
      continue;
    }
    // A source's indices start at 0, so they are shifted past the vertices already there: after
    // one box, index 3 becomes 11.
    int base = static_cast<int>(input.vertices.size());
    input.vertices.insert(input.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (int index : source.indices) input.indices.push_back(base + index);
    input.minY = any ? std::min(input.minY, lo.y) : lo.y;
    input.maxY = any ? std::max(input.maxY, hi.y) : hi.y;
    any = true;
  }
  // Room above the highest floor for an agent to stand.
  input.minY -= 1;
  // A flat floor at height 0 and an agentHeight of 1.8 give a range of -1 to 2.8.
  input.maxY += settings_.agentHeight + 1;
}

}  // namespace engine
