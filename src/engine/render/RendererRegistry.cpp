/*
 * Keeps a draw record for each registered mesh renderer and puts off recomputing it until Records
 * is called. items_, records_ and entries_ are parallel arrays with one shared index, which the
 * renderer itself stores as renderSlot_. Add, Remove and Changed only shift slots or mark them
 * stale, while Records collects the moved transforms and calls Refit where a record is out of
 * date.
 */
#include "engine/render/RendererRegistry.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A contact shadow reaches this far past the footprint, as a share of its size, and this dark.
constexpr float kBlobMargin = 0.35f;
constexpr float kBlobMinMargin = 0.06f;
constexpr float kBlobStrength = 0.42f;
constexpr float kBlobLift = 0.004f;
// Objects tipped further than this from upright get their blob from the world box.
constexpr float kUprightCos = 0.9f;

// A flat quad at the foot of the object, a little larger than its footprint.
void PlaceContactShadow(DrawRecord& d) {
  const Bounds& local = d.mesh->BaseBounds();
  // Column 1 of the model matrix is the object's up axis in the world; a cosine of 0.9 allows a
  // tilt of about 26 degrees, and an object turned upside down takes the world-box branch too.
  Vec3 up = glm::normalize(Vec3(d.model[1]));
  Vec3 center, half;
  Mat4 frame(1.0f);
  if (up.y > kUprightCos) {
    frame = d.model;
    center = {local.center.x, local.Min().y, local.center.z};
    half = local.extents;
  } else {
    center = {d.bounds.center.x, d.bounds.Min().y, d.bounds.center.z};
    half = d.bounds.extents;
  }
  Vec2 foot(std::max(half.x, 0.01f), std::max(half.z, 0.01f));
  // The narrower side sets the margin: half-widths 1.0 and 0.5 give 0.35 * 0.5 = 0.175 and a quad
  // of 1.175 by 0.675, while 0.1 by 0.1 gives 0.035, raised to 0.06.
  float margin = std::max(kBlobMargin * std::min(foot.x, foot.y), kBlobMinMargin);
  Vec2 quad = foot + margin;
  Mat4 placement = glm::scale(glm::translate(Mat4(1.0f), center + Vec3(0, kBlobLift, 0)), Vec3(quad.x, 1.0f, quad.y));
  d.blobModel = frame * placement;
  d.blobShape = {foot.x / quad.x, foot.y / quad.y, kBlobStrength, 0.0f};
}

}  // namespace

void RendererRegistry::Add(MeshRenderer& renderer) {
  if (renderer.renderSlot_ >= 0) return;
  renderer.renderSlot_ = static_cast<int>(items_.size());
  items_.push_back(&renderer);
  records_.emplace_back();
  entries_.emplace_back();
  watch_.Watch(renderer.GetTransform());
}

// Fills the gap with the last slot, so the order of Items can change. The renderer may itself be
// that last one, so its renderSlot_ becomes -1 only after last->renderSlot_ is written.
void RendererRegistry::Remove(MeshRenderer& renderer) {
  int slot = renderer.renderSlot_;
  if (slot < 0) return;
  auto index = static_cast<size_t>(slot);
  MeshRenderer* last = items_.back();
  items_[index] = last;
  records_[index] = records_.back();
  entries_[index] = entries_.back();
  last->renderSlot_ = slot;
  items_.pop_back();
  records_.pop_back();
  entries_.pop_back();
  renderer.renderSlot_ = -1;
  if (++removals_ < kRemovalsBeforeForgetting) return;
  removals_ = 0;
  // Taking the moves here discards them, so every entry is marked stale; otherwise a moved
  // renderer would keep its old matrix.
  watch_.Take(moved_);
  for (Entry& e : entries_) e.stale = true;
}

void RendererRegistry::Changed(const MeshRenderer& renderer) {
  if (renderer.renderSlot_ >= 0) entries_[static_cast<size_t>(renderer.renderSlot_)].stale = true;
}

// The span points into records_, so a later Add or Remove can invalidate it.
std::span<const DrawRecord> RendererRegistry::Records() {
  if (world_.LayersChanged() != seenLayers_) {
    seenLayers_ = world_.LayersChanged();
    for (size_t i = 0; i < items_.size(); ++i) records_[i].layer = items_[i]->GetNode().Layer();
  }
  removals_ = 0;
  watch_.Take(moved_);
  for (Transform* t : moved_)
    for (const auto& component : t->GetNode().Components())
      if (const auto* r = dynamic_cast<const MeshRenderer*>(component.get())) Changed(*r);
  // Neighbours mostly share their mesh and material: each is looked up once for a run of them.
  Ref<Mesh> lastMesh;
  Ref<Material> lastMaterial;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  layers_ = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    Entry& e = entries_[i];
    DrawRecord& d = records_[i];
    if (!(e.mesh == lastMesh)) mesh = (lastMesh = e.mesh).TryGet();
    if (!(e.material == lastMaterial)) material = (lastMaterial = e.material).TryGet();
    d.mesh = mesh;
    d.material = material;
    if (e.stale || (mesh && mesh->Version() != e.meshVersion)) {
      // Refit may put another mesh or material into the entry, so the pair cached for the run is
      // taken from it again.
      Refit(i);
      lastMesh = e.mesh;
      lastMaterial = e.material;
      mesh = d.mesh;
      material = d.material;
    }
    layers_ |= 1 << d.layer;
  }
  return records_;
}

void RendererRegistry::Refit(size_t slot) {
  const MeshRenderer& r = *items_[slot];
  Entry& e = entries_[slot];
  DrawRecord& d = records_[slot];
  e.mesh = r.mesh_;
  e.material = r.material_;
  e.stale = false;
  d.mesh = e.mesh.TryGet();
  d.material = e.material.TryGet();
  e.meshVersion = d.mesh ? d.mesh->Version() : 0;
  d.layer = r.GetNode().Layer();
  d.castShadows = r.CastShadows();
  d.receiveShadows = r.ReceiveShadows();
  d.contactShadow = r.ContactShadow();
  d.tint = gl::LinearColor(r.GetColor());
  d.model = r.GetTransform().LocalToWorld();
  d.bounds = d.mesh ? TransformBounds(d.mesh->LocalBounds(), d.model) : Bounds{};
  // Comes last because it reads the mesh, model and bounds set above.
  if (d.mesh && d.contactShadow) PlaceContactShadow(d);
}

}  // namespace engine
