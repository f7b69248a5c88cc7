/*
 * Turns renderer records, or parts given to Add, into instanced batches. Build filters and culls
 * the records into items, Finish sorts the items so that equal looks are neighbours, and Group
 * merges neighbours into batches over one instance array. Items hold only an index to their
 * transform, so the records must stay unchanged until Group has copied them.
 */
#include "engine/render/gl/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gl/ColorSpace.h"

namespace engine::gl {
namespace {

// Levels of detail followed at most, whatever the meshes say.
constexpr int kMaxLodLevels = 4;

}  // namespace

void DrawList::Build(RendererRegistry& renderers, const Frustum& frustum, Vec3 eye, const DrawFilter& filter,
                     RenderStats& stats) {
  Clear();
  depthOnly_ = filter.castersOnly;
  records_ = renderers.Records();
  if (!(filter.layerMask & renderers.Layers())) records_ = {};  // an overlay with nothing on its layers
  for (size_t i = 0; i < records_.size(); ++i) {
    const DrawRecord& r = records_[i];
    const Mesh* mesh = r.mesh;
    const Material* material = r.material;
    if (!mesh || !material || mesh->TriangleCount() == 0) continue;
    if (!(filter.layerMask & (1 << r.layer))) continue;
    bool transparent = material->Blend() != BlendMode::Opaque;
    if (filter.castersOnly && (!r.castShadows || transparent)) continue;
    if (!frustum.Intersects(r.bounds) || (filter.occlusion && filter.occlusion->Hides(r.bounds))) {
      // Counts only what the frustum or occlusion rejected; records dropped by the layer or caster
      // tests above are not included.
      ++stats.meshesCulled;
      continue;
    }
    float distance = glm::distance(eye, r.bounds.center);
    // Distance is measured to the box's centre and serves both the choice of detail and the sort.
    mesh = Detailed(mesh, r.bounds, distance, filter);
    items_.push_back({mesh, material, static_cast<uint32_t>(i), false, transparent, r.receiveShadows, distance});
    // Reached only by records that survived culling, so an object out of view leaves no blob even
    // if its shadow would show.
    if (filter.contactShadows && r.contactShadow) blobs_.push_back({r.blobModel, r.blobShape});
  }
  Finish();
}

void DrawList::Clear() {
  depthOnly_ = false;
  items_.clear();
  added_.clear();
  records_ = {};
  blobs_.clear();
}

// The source index is the size of added_ before the push, so the item and its instance must be
// appended together.
void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& model, const Color& tint, float distance) {
  items_.push_back({&mesh, &material, static_cast<uint32_t>(added_.size()), true, material.Blend() != BlendMode::Opaque,
                    false, distance});
  added_.push_back({model, LinearColor(tint)});
}

void DrawList::Finish() {
  Sort();
  Group();
}

// The coarser versions of a mesh while it looks small: distant goods are a few pixels across.
const Mesh* DrawList::Detailed(const Mesh* mesh, const Bounds& box, float distance, const DrawFilter& filter) {
  // The box's diagonal in pixels: extents of length 1 at 20 metres with 1000 pixels per metre give
  // 2 * 1 * 1000 / 20 = 100. The floor of 0.01 avoids dividing by zero when the eye is at the
  // centre.
  float across =
      filter.coarsest ? 0.0f : 2.0f * glm::length(box.extents) * filter.pixelsPerMetre / std::max(distance, 0.01f);
  if (!filter.coarsest && filter.pixelsPerMetre <= 0) return mesh;
  // Each step compares with the current level's own threshold, so a small object can drop several
  // levels at once. With coarsest, across is 0 and passes every positive threshold.
  for (int level = 0; level < kMaxLodLevels && mesh->Lod() && across < mesh->LodPixels(); ++level) mesh = mesh->Lod();
  return mesh;
}

// Opaque: by material, then mesh, then near to far, so each run is one draw and
// early depth rejection helps; transparent: far to near.
void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [depthOnly = depthOnly_](const Item& a, const Item& b) {
    // Opaque items come first, which lets opaqueCount_ split the batches into two spans.
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.distance > b.distance;
    auto key = [depthOnly](const Item& i) {
      // Leaves the material out, so one mesh under different materials forms a single run.
      if (depthOnly) return std::tuple(0, 0u, i.mesh->Id().index, false);
      return std::tuple(static_cast<int>(i.material->Kind()), i.material->Id().index, i.mesh->Id().index,
                        i.receiveShadows);
    };
    auto ka = key(a), kb = key(b);
    return ka != kb ? ka < kb : a.distance < b.distance;
  });
}

void DrawList::Group() {
  batches_.clear();
  instances_.clear();
  opaqueCount_ = 0;
  for (const Item& item : items_) {
    bool receive = item.receiveShadows;
    Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // An item joins only the batch just before it, so transparent items keep their depth order
    // even when an equal look appears further back.
    bool sameLook = depthOnly_ || (last && last->material == item.material && last->receiveShadows == receive);
    if (!last || last->mesh != item.mesh || !sameLook) {
      // Starts where the instance array now ends; instances are appended in item order, so first
      // and count describe an unbroken range.
      batches_.push_back({item.mesh, item.material, receive, instances_.size(), 0});
      if (!item.transparent) opaqueCount_ = batches_.size();
      last = &batches_.back();
    }
    if (item.added)
      instances_.push_back(added_[item.source]);
    else
      instances_.push_back({records_[item.source].model, records_[item.source].tint});
    ++last->count;
  }
}

}  // namespace engine::gl
