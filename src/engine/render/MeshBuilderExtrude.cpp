/*
 * Makes one solid from an outline: two caps, a flat wall for each edge and, when bevelled, two
 * slanted rims that join each wall to the caps. The outline is first wound counter-clockwise,
 * because the edge normals and the inset rely on that. The inset keeps the order of the points, so
 * face[i] always pairs with ring[i].
 */
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

// Extruded outlines: silhouettes made solid (clothes, shoes, signs).
namespace engine {
namespace {
constexpr float kMinBevel = 1e-4f;

Vec3 At(Vec2 p, float z) { return {p.x, p.y, z}; }

// The outward normal of the edge from `a` to `b` of a counter-clockwise ring.
Vec3 EdgeNormal(Vec2 a, Vec2 b) {
  Vec2 d = glm::normalize(b - a);
  return {d.y, -d.x, 0};
}

}  // namespace

// Both caps can share one triangulation, since Triangle turns each triangle to agree with its
// vertices' normals.
void MeshBuilder::ExtrudeCaps(std::span<const Vec2> ring, float z, Vec3 normal) {
  std::vector<uint32_t> triangles = polygon::Triangulate(ring);
  auto first = static_cast<uint32_t>(data_.positions.size());
  for (Vec2 p : ring) Vertex(At(p, z), normal, p);
  for (size_t i = 0; i < triangles.size(); i += 3)
    Triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> outline, float depth, float bevel, const Color& color,
                                  const Placement& at) {
  if (outline.size() < 3) return *this;
  // Recorded before Fine changes `bevel`, so a coarse replay starts from the full values. The
  // outline is copied because a span does not own its points.
  Remember([=, outline = std::vector<Vec2>(outline.begin(), outline.end())](MeshBuilder& b) {
    b.Extrude(outline, depth, bevel, color, at);
  });
  BeginPart(color);
  std::vector<Vec2> ring(outline.begin(), outline.end());
  if (polygon::SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  bevel = mathf::Clamp(Fine(bevel), 0.0f, depth * 0.5f);
  // With depth 0.1 and bevel 0.02, walls span z -0.03 to 0.03 and caps lie at -0.05 and 0.05.
  float half = depth * 0.5f, side = half - bevel;
  std::vector<Vec2> face = bevel > kMinBevel ? polygon::Inset(ring, bevel) : ring;
  ExtrudeCaps(face, -half, -axis::forward);
  ExtrudeCaps(face, half, axis::forward);
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Vec3 out = EdgeNormal(ring[i], ring[j]);
    std::vector<Vec3> wall = {At(ring[i], -side), At(ring[j], -side), At(ring[j], side), At(ring[i], side)};
    Face(wall, out);
    if (bevel <= kMinBevel) continue;
    for (float z : {-1.0f, 1.0f}) {
      std::vector<Vec3> rim = {At(ring[i], side * z), At(ring[j], side * z), At(face[j], half * z),
                               At(face[i], half * z)};
      // The rim goes in as far as it goes along z, hence the 45 degree normal.
      Face(rim, glm::normalize(out + Vec3(0, 0, z)));
    }
  }
  EndPart(at);
  return *this;
}

}  // namespace engine
