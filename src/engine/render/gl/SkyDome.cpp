/*
 * Builds a unit sphere once and draws it with the sky material wherever nothing nearer has been
 * drawn. Draw changes the depth state for its one call and then sets it to less-than testing with
 * writes on, which later passes can rely on.
 */
#include "engine/render/gl/SkyDome.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {
// Colours are worked out per vertex, so the dome needs only enough rings for a smooth gradient.
constexpr int kSegments = 32;
constexpr int kRings = 16;

MeshData Dome() {
  MeshData d;
  for (int r = 0; r <= kRings; ++r) {
    float pitch = kPi * (static_cast<float>(r) / kRings - 0.5f);
    // The last column repeats the first one's position, giving 17 rows of 33 vertices.
    for (int s = 0; s <= kSegments; ++s) {
      float yaw = 2.0f * kPi * static_cast<float>(s) / kSegments;
      d.positions.emplace_back(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
    }
  }
  for (uint32_t r = 0; r < kRings; ++r)
    for (uint32_t s = 0; s < kSegments; ++s) {
      // Vertex b lies one row above a. For r = 1 and s = 2, a is 35 and b is 68, giving triangles
      // (35, 68, 36) and (36, 68, 69).
      uint32_t a = r * (kSegments + 1) + s, b = a + kSegments + 1;
      d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  return d;
}
}  // namespace

SkyDome::SkyDome() : dome_(std::make_unique<Mesh>()) { dome_->SetData(Dome()); }

void SkyDome::Draw(const Material& sky, const ViewUniforms& view, MeshPass& pass, ShaderLibrary& shaders,
                   RenderStats& stats) {
  if (!dome_->Bind()) return;
  Shader& shader = shaders.Get("sky.vert", "sky.frag");
  shader.Use();
  view.Apply(shader);
  pass.BindMaterial(shader, sky);
  SetBlendState(BlendMode::Opaque, true);
  glDepthMask(GL_FALSE);
  // At the far plane the dome's depth equals the cleared depth, which a strict less-than test
  // would reject.
  glDepthFunc(GL_LEQUAL);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(dome_->Data().indices.size()), GL_UNSIGNED_INT, nullptr);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  stats.triangles += dome_->TriangleCount();
}

}  // namespace engine::gl
