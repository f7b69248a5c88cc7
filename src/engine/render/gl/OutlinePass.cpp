#include "engine/render/gl/OutlinePass.h"

#include <GLES3/gl3.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine::gl {
namespace {
constexpr int kDirections = 8;
}  // namespace

void OutlinePass::Draw(const View& view, std::span<Outline* const> outlines, ShaderLibrary& shaders,
                       RenderStats& stats) {
  if (outlines.empty()) return;
  Shader& shader = shaders.Get("outline.vert", "outline.frag");
  shader.Use();
  shader.Set("uViewProj", view.ViewProjection());
  shader.Set("uPixelToClip", Vec2(2.0f) / Vec2(view.size));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  // A view that clears starts with a zero stencil, and each outline leaves it so.
  if (view.clear == CameraClear::Nothing) glClear(GL_STENCIL_BUFFER_BIT);
  for (const Outline* outline : outlines) {
    if (!(view.layerMask & (1 << outline->GetNode().Layer()))) continue;
    renderers_.clear();
    outline->GetNode().GetComponentsInChildren(renderers_);
    MarkShapes(shader, 1, stats);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Color c = outline->GetColor();
    shader.Set("uColor", Vec4(c.r, c.g, c.b, c.a));
    shader.Set("uWidth", outline->Width());
    for (const MeshRenderer* r : renderers_) DrawShape(shader, *r, kDirections, stats);
    MarkShapes(shader, 0, stats);
  }
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
}

// Writes `value` into the stencil under the outlined shapes. Drawing them again with zero
// undoes their mark: a software rasteriser clears the stencil alone only by touching every pixel.
void OutlinePass::MarkShapes(const Shader& shader, int value, RenderStats& stats) {
  glStencilFunc(GL_ALWAYS, value, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  shader.Set("uWidth", 0.0f);
  for (const MeshRenderer* r : renderers_) DrawShape(shader, *r, 1, stats);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void OutlinePass::DrawShape(const Shader& shader, const MeshRenderer& r, int instances, RenderStats& stats) {
  const Mesh* mesh = r.GetMesh();
  if (!r.IsActiveAndEnabled() || !mesh || !mesh->Bind()) return;
  shader.Set("uModel", r.GetTransform().LocalToWorld());
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->Data().indices.size()), GL_UNSIGNED_INT, nullptr,
                          instances);
  ++stats.drawCalls;
  stats.triangles += mesh->TriangleCount() * instances;
}

}  // namespace engine::gl
