#pragma once
// What one view draws of the registered mesh renderers: culled against the
// frustum, grouped by material and mesh into instanced batches, opaque ones
// near to far and transparent ones far to near, with the contact shadows they cast.

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/Occlusion.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine::gl {

// A run of instances that share a mesh, a material and whether they take shadows.
struct Batch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  bool receiveShadows = false;
  size_t first = 0;
  size_t count = 0;
};

struct DrawFilter {
  int32_t layerMask = -1;
  bool castersOnly = false;     // the shadow map's view
  bool contactShadows = false;  // collect the blobs under standing objects
  // Pixels that one metre spans one metre away (0: no levels of detail).
  float pixelsPerMetre = 0;
  // The coarsest level of every mesh (the shadow map's casters).
  bool coarsest = false;
  const Occlusion* occlusion = nullptr;
};

class DrawList {
 public:
  void Build(RendererRegistry& renderers, const Frustum& frustum, Vec3 eye, const DrawFilter& filter,
             RenderStats& stats);
  // A list made up in code (icons): Clear, Add each part, then Finish.
  void Clear();
  void Add(const Mesh& mesh, const Material& material, const Mat4& model, const Color& tint, float distance);
  void Finish();
  std::span<const Batch> Opaque() const { return {batches_.data(), opaqueCount_}; }
  std::span<const Batch> Transparent() const { return std::span<const Batch>(batches_).subspan(opaqueCount_); }
  const std::vector<Instance>& Instances() const { return instances_; }
  const std::vector<Instance>& ContactShadows() const { return blobs_; }
  bool Empty() const { return batches_.empty(); }

 private:
  // `source`: the record it came from, or with `added` the instance given to Add.
  struct Item {
    const Mesh* mesh;
    const Material* material;
    uint32_t source;
    bool added;
    bool transparent;
    bool receiveShadows;
    float distance;
  };
  void Sort();
  void Group();
  static const Mesh* Detailed(const Mesh* mesh, const Bounds& box, float distance, const DrawFilter& filter);
  std::vector<Item> items_;
  std::span<const DrawRecord> records_;
  std::vector<Instance> added_;
  std::vector<Batch> batches_;
  size_t opaqueCount_ = 0;
  // The shadow map's list: depth alone is drawn, so runs of one mesh are one draw whatever their materials.
  bool depthOnly_ = false;
  std::vector<Instance> instances_;
  std::vector<Instance> blobs_;
};

}  // namespace engine::gl
