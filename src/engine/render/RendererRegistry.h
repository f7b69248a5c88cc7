#pragma once
// The enabled mesh renderers, each with what drawing needs of it kept at hand: its
// world matrix and box, linear tint and contact shadow are worked out again only when
// its transform moved, its mesh changed or one of its settings was set.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/TransformWatch.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class World;

// One renderer as the draw lists see it. The mesh and material are looked up again
// at every Records call, so a destroyed one reads as null.
struct DrawRecord {
  Bounds bounds;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int layer = 0;
  bool castShadows = false;
  bool receiveShadows = false;
  bool contactShadow = false;
  Mat4 model{1};
  Vec4 tint{1};  // linear
  // The soft shadow's quad and its footprint and strength, when it casts one.
  Mat4 blobModel{1};
  Vec4 blobShape{0};
};

class RendererRegistry {
 public:
  // Removals between two Records calls after which the watch is emptied (and every record
  // worked out afresh), so that a world nobody draws does not hold destroyed transforms.
  static constexpr int kRemovalsBeforeForgetting = 4096;

  explicit RendererRegistry(World& world) : world_(world), watch_(world) {}
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  // A setting of an enabled renderer changed.
  void Changed(const MeshRenderer& renderer);
  const std::vector<MeshRenderer*>& Items() const { return items_; }
  // Brings every record up to date; record i is that of Items()[i].
  std::span<const DrawRecord> Records();
  // A bit for each layer that some record is on, as of the last Records call.
  int32_t Layers() const { return layers_; }

 private:
  // What a record was made from.
  struct Entry {
    Ref<Mesh> mesh;
    Ref<Material> material;
    uint32_t meshVersion = 0;
    bool stale = true;
  };
  void Refit(size_t slot);
  World& world_;
  TransformWatch watch_;
  std::vector<MeshRenderer*> items_;
  std::vector<DrawRecord> records_;
  std::vector<Entry> entries_;
  std::vector<Transform*> moved_;
  uint64_t seenLayers_ = 0;
  int32_t layers_ = 0;
  int removals_ = 0;
};

}  // namespace engine
