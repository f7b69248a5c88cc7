#pragma once
// The kit for models built in code: bevelled boxes, extruded outlines, lathes,
// tubes, planes, spheres and capsules, each placed, turned and coloured as a
// part, all merged into one mesh with vertex colours. Faces are flat where a
// low-poly model wants crisp edges, and smooth around what is round. The
// builder remembers its parts, so it can also make a coarse copy for far away
// (no bevels, half the segments), which Build sets as the mesh's level of detail,
// and a distant copy, coarse and without the small parts, for when it is a few pixels across.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Where a part goes in the model, turned by Euler degrees and then stretched.
struct Placement {
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  Mat4 Matrix() const { return Compose(position, EulerToQuat(rotation), scale); }
};

class MeshBuilder {
 public:
  // A box of `size` centred on the placement, its edges and corners cut by `bevel` metres (0: sharp).
  MeshBuilder& Box(Vec3 size, float bevel, const Color& color, const Placement& at = {});
  // A flat rectangle in the xz plane, facing up, uvs in metres.
  MeshBuilder& Plane(Vec2 size, const Color& color, const Placement& at = {});
  // A polygon in the xy plane (either winding, not crossing itself) made `depth` thick along z and
  // centred on it; `bevel` cuts its rims. Its front looks along -z.
  MeshBuilder& Extrude(std::span<const Vec2> outline, float depth, float bevel, const Color& color,
                       const Placement& at = {});
  // A profile of (radius, height) points, from the bottom up, turned about the y axis. Open ends are
  // closed when `capped`; `smooth` also rounds the bends of the profile.
  MeshBuilder& Lathe(std::span<const Vec2> profile, int segments, const Color& color, const Placement& at = {},
                     bool smooth = false, bool capped = true);
  // A round tube of `radius` through the points of `path`, `sides` around.
  MeshBuilder& Tube(std::span<const Vec3> path, float radius, int sides, const Color& color, const Placement& at = {},
                    bool capped = true);
  MeshBuilder& Sphere(float radius, int segments, const Color& color, const Placement& at = {});
  // Upright along y, `height` from end to end, with round ends.
  MeshBuilder& Capsule(float radius, float height, int segments, const Color& color, const Placement& at = {});
  // Another model's triangles, its colours multiplied by `tint`.
  MeshBuilder& Append(const MeshData& other, const Placement& at = {}, const Color& tint = Color::White());

  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  const MeshData& Data() const { return data_; }
  // The same parts with less detail.
  MeshData Coarse() const;
  // The coarse copy less the parts that are thin beside the whole model: a button, a seam, a collar.
  MeshData Distant() const;
  // A mesh asset of everything built so far, in the asset store, with the coarse copy
  // as its level of detail, and the distant copy as the coarse copy's, when each saves enough triangles.
  Mesh& Build(const std::string& name) const;

 private:
  struct Part;
  uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv);
  // Adds a triangle or a quad (a ring of four) facing the way its vertices' normals point.
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A flat face: its own vertices, all with `normal`.
  void Face(std::span<const Vec3> ring, Vec3 normal);
  void BeginPart(const Color& color);
  void EndPart(const Placement& at);
  // In the distant copy, takes back the part just placed when it is too thin to show.
  void DropIfThin();
  void Revolve(std::span<const Vec2> profile, int segments, bool smooth, bool capped);
  void ExtrudeCaps(std::span<const Vec2> ring, float z, Vec3 normal);

  // Less detail in the coarse copy.
  float Fine(float bevel) const { return coarse_ ? 0.0f : bevel; }
  int Fewer(int segments, int minimum) const { return coarse_ ? std::max(minimum, segments / 2) : segments; }
  void Remember(std::function<void(MeshBuilder&)> part);

  MeshData data_;
  bool coarse_ = false;
  // The distant copy keeps only the parts at least this wide across their middle extent (0: all).
  float keepWidth_ = 0;
  std::vector<std::function<void(MeshBuilder&)>> recipe_;
  size_t partVertices_ = 0, partIndices_ = 0;
  Color partColor_;
};

}  // namespace engine
