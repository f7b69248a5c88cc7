/*
 * Keeps a renderer's record in RenderWorld up to date: setters store the value first and then
 * report the change, and the hooks add and remove it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
  Vec3 center = Vec3(m * Vec4(local.center, 1.0f));
  // Absolute values keep turned axes from cancelling out: a quarter turn about z takes extents (2,
  // 1, 0.5) to (1, 2, 0.5).
  Mat3 a(m);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) a[c][r] = std::abs(a[c][r]);
  return {center, a * local.extents};
}

void MeshRenderer::SetMesh(Mesh* mesh) {
  mesh_ = mesh;
  Changed();
}

void MeshRenderer::SetMaterial(Material* material) {
  material_ = material;
  Changed();
}

void MeshRenderer::SetCastShadows(bool cast) {
  castShadows_ = cast;
  Changed();
}

void MeshRenderer::SetReceiveShadows(bool receive) {
  receiveShadows_ = receive;
  Changed();
}

void MeshRenderer::SetContactShadow(bool contact) {
  contactShadow_ = contact;
  Changed();
}

void MeshRenderer::SetColor(const Color& color) {
  color_ = color;
  Changed();
}

void MeshRenderer::Changed() const {
  // A negative slot means there is no record to refresh, so setters can be called before the
  // component is enabled.
  if (renderSlot_ < 0) return;
  if (auto* w = GetWorld().FindModule<RenderWorld>()) w->renderers.Changed(*this);
}

void MeshRenderer::Enabled() { RenderWorld::Of(GetWorld()).renderers.Add(*this); }

void MeshRenderer::Disabled() {
  if (auto* w = GetWorld().FindModule<RenderWorld>()) w->renderers.Remove(*this);
}

}  // namespace engine
