#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
  Vec3 center = Vec3(m * Vec4(local.center, 1.0f));
  Mat3 a(m);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) a[c][r] = std::abs(a[c][r]);
  return {center, a * local.extents};
}

void MeshRenderer::SetMesh(Mesh* mesh) {
  mesh_ = mesh;
  seenStamp_ = 0;
}

const Bounds& MeshRenderer::WorldBounds() const {
  uint32_t stamp = GetTransform().ChangeStamp();
  Mesh* mesh = mesh_.TryGet();
  uint32_t version = mesh ? mesh->Version() : 0;
  if (stamp != seenStamp_ || version != seenMeshVersion_) {
    worldBounds_ = mesh ? TransformBounds(mesh->LocalBounds(), GetTransform().LocalToWorld()) : Bounds{};
    seenStamp_ = stamp;
    seenMeshVersion_ = version;
  }
  return worldBounds_;
}

ENGINE_RENDER_REGISTRY(MeshRenderer, renderers)

}  // namespace engine
