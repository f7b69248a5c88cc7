#include "engine/render/gl/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gl/ColorSpace.h"
#include "engine/scene/Node.h"

namespace engine::gl {
namespace {

// A contact shadow reaches this far past the footprint, as a share of its size, and this dark.
constexpr float kBlobMargin = 0.35f;
constexpr float kBlobMinMargin = 0.06f;
constexpr float kBlobStrength = 0.42f;
constexpr float kBlobLift = 0.004f;
// Objects tipped further than this from upright get their blob from the world box.
constexpr float kUprightCos = 0.9f;
// Levels of detail followed at most, whatever the meshes say.
constexpr int kMaxLodLevels = 4;

}  // namespace

void DrawList::Build(std::span<MeshRenderer* const> renderers, const Frustum& frustum, Vec3 eye,
                     const DrawFilter& filter, RenderStats& stats) {
  Clear();
  depthOnly_ = filter.castersOnly;
  for (const MeshRenderer* r : renderers) {
    const Mesh* mesh = r->GetMesh();
    const Material* material = r->GetMaterial();
    if (!mesh || !material || mesh->TriangleCount() == 0) continue;
    if (!(filter.layerMask & (1 << r->GetNode().Layer()))) continue;
    if (filter.castersOnly && (!r->CastShadows() || material->Blend() != BlendMode::Opaque)) continue;
    const Bounds& box = r->WorldBounds();
    if (!frustum.Intersects(box) || (filter.occlusion && filter.occlusion->Hides(box))) {
      ++stats.meshesCulled;
      continue;
    }
    float distance = glm::distance(eye, box.center);
    mesh = Detailed(mesh, box, distance, filter);
    items_.push_back({mesh, material, r->GetTransform().LocalToWorld(), r->GetColor(), distance,
                      material->Blend() != BlendMode::Opaque, r->ReceiveShadows()});
    if (filter.contactShadows && r->ContactShadow()) AddContactShadow(*r);
  }
  Finish();
}

void DrawList::Clear() {
  depthOnly_ = false;
  items_.clear();
  blobs_.clear();
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& model, const Color& tint, float distance) {
  items_.push_back({&mesh, &material, model, tint, distance, material.Blend() != BlendMode::Opaque, false});
}

void DrawList::Finish() {
  Sort();
  Group();
}

// The coarser versions of a mesh while it looks small: distant goods are a few pixels across.
const Mesh* DrawList::Detailed(const Mesh* mesh, const Bounds& box, float distance, const DrawFilter& filter) {
  float across =
      filter.coarsest ? 0.0f : 2.0f * glm::length(box.extents) * filter.pixelsPerMetre / std::max(distance, 0.01f);
  if (!filter.coarsest && filter.pixelsPerMetre <= 0) return mesh;
  for (int level = 0; level < kMaxLodLevels && mesh->Lod() && across < mesh->LodPixels(); ++level) mesh = mesh->Lod();
  return mesh;
}

// Opaque: by material, then mesh, then near to far, so each run is one draw and
// early depth rejection helps; transparent: far to near.
void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [depthOnly = depthOnly_](const Item& a, const Item& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.distance > b.distance;
    auto key = [depthOnly](const Item& i) {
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
    bool sameLook = depthOnly_ || (last && last->material == item.material && last->receiveShadows == receive);
    if (!last || last->mesh != item.mesh || !sameLook) {
      batches_.push_back({item.mesh, item.material, receive, instances_.size(), 0});
      if (!item.transparent) opaqueCount_ = batches_.size();
      last = &batches_.back();
    }
    instances_.push_back({item.model, LinearColor(item.tint)});
    ++last->count;
  }
}

// A flat quad at the foot of the object, a little larger than its footprint.
void DrawList::AddContactShadow(const MeshRenderer& r) {
  const Mat4& world = r.GetTransform().LocalToWorld();
  const Bounds& local = r.GetMesh()->BaseBounds();
  Vec3 up = glm::normalize(Vec3(world[1]));
  Vec3 center, half;
  Mat4 frame(1.0f);
  if (up.y > kUprightCos) {
    frame = world;
    center = {local.center.x, local.Min().y, local.center.z};
    half = local.extents;
  } else {
    const Bounds& box = r.WorldBounds();
    center = {box.center.x, box.Min().y, box.center.z};
    half = box.extents;
  }
  Vec2 foot(std::max(half.x, 0.01f), std::max(half.z, 0.01f));
  float margin = std::max(kBlobMargin * std::min(foot.x, foot.y), kBlobMinMargin);
  Vec2 quad = foot + margin;
  Mat4 placement = glm::scale(glm::translate(Mat4(1.0f), center + Vec3(0, kBlobLift, 0)), Vec3(quad.x, 1.0f, quad.y));
  blobs_.push_back({frame * placement, {foot.x / quad.x, foot.y / quad.y, kBlobStrength, 0.0f}});
}

}  // namespace engine::gl
