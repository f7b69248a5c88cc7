#pragma once
// A triangle mesh asset: positions, normals, vertex colours, uvs and indices,
// with its bounds. It is uploaded to the GPU on its first draw, and again after a change.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

// The vertices and triangles of a mesh. Normals, colours and uvs may be left
// empty (up, white, zero); otherwise each has one entry per position.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;  // sRGB, as picked
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;  // three per triangle
};

class Mesh : public Asset {
 public:
  ~Mesh() override;
  // Replaces the mesh; throws ArgumentError when the lists disagree or an index is out of range.
  void SetData(MeshData data);
  const MeshData& Data() const { return data_; }
  const Bounds& LocalBounds() const { return bounds_; }
  // The bounds of what the mesh stands on: its vertices near the bottom (the contact shadow's footprint).
  const Bounds& BaseBounds() const { return base_; }
  int VertexCount() const { return static_cast<int>(data_.positions.size()); }
  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  // A simpler mesh drawn instead while this one looks less than `pixels` across on the screen.
  void SetLod(Mesh* coarse, float pixels = kLodPixels);
  Mesh* Lod() const { return lod_.TryGet(); }
  float LodPixels() const { return lodPixels_; }
  static constexpr float kLodPixels = 80.0f;

  // Grows with every change, so cached world bounds know to refresh.
  uint32_t Version() const { return version_; }

  // For the drawing code: uploads when needed and binds the vertex array; false without a GL context.
  bool Bind() const;

 private:
  void Upload() const;
  void Release() const;
  MeshData data_;
  Bounds bounds_;
  Bounds base_;
  Ref<Mesh> lod_;
  float lodPixels_ = kLodPixels;
  uint32_t version_ = 1;
  mutable uint32_t uploaded_ = 0;  // the version on the GPU
  mutable uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  ENGINE_CLASS(Mesh, Asset, (), (), ())
};

}  // namespace engine
