/*
 * Draws the blobs gathered for a view by multiplying the picture beneath them. The instances go
 * into the caller's stream buffer, and one flat quad, 2 by 2 in the ground plane, is repeated for
 * each. Depth writes and polygon offset are put back afterwards, while blending stays on and face
 * culling off, so the next pass must set those itself.
 */
#include "engine/render/gl/ContactShadows.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {
// Pulls the quads towards the eye in depth, so they win over the surface they lie on.
constexpr float kDepthOffsetFactor = -1.0f, kDepthOffsetUnits = -2.0f;
}  // namespace

ContactShadows::ContactShadows() : quad_(std::make_unique<Mesh>()) {
  MeshData d;
  d.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  d.indices = {0, 1, 2, 0, 2, 3};
  quad_->SetData(std::move(d));
}

void ContactShadows::Draw(const std::vector<Instance>& blobs, const Mat4& viewProj, StreamBuffer& buffer,
                          ShaderLibrary& shaders, RenderStats& stats) {
  if (blobs.empty() || !quad_->Bind()) return;
  uint32_t handle = buffer.Fill(std::span<const Instance>(blobs));
  PointInstanceAttributes(handle, 0);
  Shader& shader = shaders.Get("blob.vert", "blob.frag");
  shader.Use();
  shader.Set("uViewProj", viewProj);
  glEnable(GL_BLEND);
  // The result is source times destination: white leaves the ground as it is, and 0.5 halves it.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthOffsetFactor, kDepthOffsetUnits);
  glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(blobs.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  stats.triangles += 2 * static_cast<int>(blobs.size());
}

}  // namespace engine::gl
