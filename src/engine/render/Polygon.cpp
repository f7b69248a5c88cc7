/*
 * Works on rings of points without changing the caller's. Triangulate cuts off one ear at a time,
 * with IsEar testing the corner's turn and then whether another point lies in its triangle. Inset
 * moves each corner by itself and returns one point for each input point, in the same order.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <numeric>

namespace engine::polygon {
namespace {
// A corner moves at most this many times the inset distance.
constexpr float kMaxMiter = 3.0f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

bool IsEar(std::span<const Vec2> points, const std::vector<uint32_t>& ring, size_t i) {
  size_t n = ring.size();
  Vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], c = points[ring[(i + 1) % n]];
  // Straight corners fail too, as their triangle would have no area.
  if (Cross(b - a, c - b) <= 0) return false;  // a reflex corner
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    Vec2 p = points[ring[k]];
    // Points at the same position as a corner do not block the ear.
    if (p != a && p != b && p != c && Inside(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

float SignedArea(std::span<const Vec2> points) {
  float area = 0;
  // The unit square, counter-clockwise from the origin, sums to 2.
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  return area;
}

std::vector<uint32_t> Triangulate(std::span<const Vec2> points) {
  std::vector<uint32_t> ring(points.size()), out;
  std::iota(ring.begin(), ring.end(), 0u);
  // Only the index ring is reversed, so the triangles still refer to the points as the caller
  // ordered them. A ring of n points, at least three, gives n - 2 triangles.
  if (SignedArea(points) < 0) std::reverse(ring.begin(), ring.end());
  // Each pass clips one corner, so n stays the ring's size.
  for (size_t n = ring.size(); n > 3; --n) {
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i)
      if (IsEar(points, ring, i)) ear = i;
    if (ear == n) ear = 0;  // a degenerate rest: clip anyway rather than loop
    out.insert(out.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (ring.size() == 3) out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

std::vector<Vec2> Inset(std::span<const Vec2> points, float distance) {
  std::vector<Vec2> out;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = points[(i + n - 1) % n], at = points[i], next = points[(i + 1) % n];
    Vec2 e1 = glm::normalize(at - prev), e2 = glm::normalize(next - at);
    Vec2 n1(e1.y, -e1.x), n2(e2.y, -e2.x);  // outward normals of a counter-clockwise ring
    Vec2 sum = n1 + n2;
    Vec2 bisector = glm::length(sum) > 1e-6f ? glm::normalize(sum) : n1;
    // Dividing by the cosine moves the edges, not just the corner, by `distance`: a square corner
    // moves 1.41 times as far. Corners sharp enough to need more than 3 times stop there, so their
    // edges move in less.
    float reach = std::min(distance / std::max(glm::dot(bisector, n1), 1.0f / kMaxMiter), distance * kMaxMiter);
    out.push_back(at - bisector * reach);
  }
  return out;
}

}  // namespace engine::polygon
