/*
 * Turns lists of batches into instanced draw calls. Draw uploads all instances once, then for each
 * batch picks a shader variant and sets the view's values and the material only when the shader or
 * the material changes. DrawDepth runs the same batches through one shader with no materials.
 * DrawRun leaves shader and material to its caller, and all three end in DrawBatch, which does the
 * counting.
 */
#include "engine/render/gl/MeshPass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/ColorSpace.h"

namespace engine::gl {
namespace {

// The lamps' mask alone reads as black when nothing sets it: no mask, no lamp light.
constexpr std::string_view kLampMask = "_FakeLightTex";

const char* KindDefines(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::LitColor:
      return "";
    case ShaderKind::LitTextured:
      return "#define TEXTURED\n";
    case ShaderKind::Unlit:
    case ShaderKind::Sky:
      return "#define UNLIT\n#define TEXTURED\n";
    case ShaderKind::Emissive:
      return "#define EMISSIVE\n";
    case ShaderKind::Surface:
      return "#define SURFACE\n";
  }
  return "";
}

// A finish being laid reads both the new and the old texture of each face; a settled one reads one.
bool Sliding(const Material& material) {
  return material.Kind() == ShaderKind::Surface &&
         (material.GetFloat("_FloorSlide") < 1.0f || material.GetFloat("_WallSlide") < 1.0f);
}

}  // namespace

// Uniform values belong to one program, so Draw calls this after each switch of shader. The
// viewport is the one field not sent here.
void ViewUniforms::Apply(const Shader& s) const {
  s.Set("uViewProj", viewProj);
  s.Set("uViewRotationProj", viewRotationProj);
  s.Set("uCameraPos", eye);
  s.Set("uToSun", toSun);
  s.Set("uSunColor", sunColor);
  s.Set("uAmbientSky", ambientSky);
  s.Set("uAmbientEquator", ambientEquator);
  s.Set("uAmbientGround", ambientGround);
  s.Set("uFog", fog);
  s.Set("uFogColor", fogColor);
  s.Set("uShadowMatrix", shadowMatrix);
  s.Set("uShadowTexel", shadowTexel);
  s.SetTexture("uShadowMap", shadowMap);
}

// Blended surfaces are still tested against depth but do not write it, so they cannot hide what is
// drawn behind them later. The depth mask also governs glClear, so a caller must turn it on again
// before clearing depth.
void SetBlendState(BlendMode blend, bool doubleSided) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  } else {
    glEnable(GL_BLEND);
    // For a source of 0.8 at alpha 0.5 over 0.3, additive gives 0.4 + 0.3 = 0.7 and plain blending
    // 0.4 + 0.15 = 0.55.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  if (doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
}

Shader& MeshPass::ShaderFor(ShaderKind kind, bool shadows, bool sliding, bool layered) {
  // The row is the kind's number and the column a set of bits: shadows with layered is 1 | 4 = 5.
  // A new kind needs another row in cache_, and a new flag doubles the columns.
  Shader*& slot = cache_[static_cast<size_t>(kind)][(shadows ? 1 : 0) | (sliding ? 2 : 0) | (layered ? 4 : 0)];
  if (!slot) {
    std::string defines = KindDefines(kind);
    if (shadows) defines += "#define SHADOWS\n";
    if (sliding) defines += "#define SLIDING\n";
    if (layered) defines += "#define LAYERED\n";
    slot = &shaders_.Get("lit.vert", "lit.frag", defines);
  }
  return *slot;
}

// Walks the shader's uniforms, not the material's values, because a program keeps what it was last
// given: a value this material lacks must be overwritten or the previous material's would show
// through.
void MeshPass::BindMaterial(const Shader& shader, const Material& material) const {
  for (const Uniform& u : shader.Uniforms()) {
    // Names without the underscore come from the view or the pass, and Draw sets the layered
    // finish texture itself.
    if (u.name[0] != '_' || u.type == GL_SAMPLER_2D_ARRAY) continue;
    const MaterialValue* v = material.Find(u.name);
    if (!v) v = Material::FindGlobal(u.name);
    if (u.unit >= 0) {
      const Ref<Texture>* ref = v ? std::get_if<Ref<Texture>>(v) : nullptr;
      const Texture* t = ref ? ref->TryGet() : nullptr;
      // A missing value, one that is not a texture, a reference that yields nothing and a texture
      // without a handle all end at the default.
      Shader::BindTexture(u, t && t->Handle() ? t->Handle() : (u.name == kLampMask ? black_ : white_));
    } else if (!v) {
      Shader::SetUniform(u, Vec4(0));
    } else if (const float* f = std::get_if<float>(v)) {
      Shader::SetUniform(u, Vec4(*f, 0, 0, 0));
    } else if (const Vec4* vec = std::get_if<Vec4>(v)) {
      Shader::SetUniform(u, *vec);
    } else if (const Color* c = std::get_if<Color>(v)) {
      Shader::SetUniform(u, LinearColor(*c));
    }
  }
}

void MeshPass::Draw(std::span<const Batch> batches, const std::vector<Instance>& instances, const ViewUniforms& view,
                    bool shadows, RenderStats& stats) {
  if (batches.empty()) return;
  uint32_t buffer = instances_.Fill(std::span<const Instance>(instances));
  const Shader* current = nullptr;
  const Material* bound = nullptr;
  for (const Batch& b : batches) {
    const bool sliding = Sliding(*b.material);
    // Zero means no layered texture, and the surface then uses the variant without LAYERED.
    const uint32_t layers = b.material->Kind() == ShaderKind::Surface && !sliding ? finishLayers_.For(*b.material) : 0;
    Shader& shader = ShaderFor(b.material->Kind(), shadows && b.receiveShadows, sliding, layers != 0);
    if (&shader != current) {
      shader.Use();
      view.Apply(shader);
      current = &shader;
      // The new program has not seen this material, even if the last batch used it: two batches of
      // one material differ in shader when only one receives shadows.
      bound = nullptr;
    }
    if (b.material != bound) {
      BindMaterial(shader, *b.material);
      if (layers) shader.SetTexture("_FinishLayers", layers);
      SetBlendState(b.material->Blend(), b.material->DoubleSided());
      bound = b.material;
    }
    DrawBatch(b, buffer, stats, true);
  }
}

void MeshPass::DrawDepth(std::span<const Batch> batches, const std::vector<Instance>& instances, const Mat4& viewProj,
                         RenderStats& stats) {
  if (batches.empty()) return;
  uint32_t buffer = instances_.Fill(std::span<const Instance>(instances));
  Shader& shader = shaders_.Get("depth.vert", "depth.frag");
  shader.Use();
  shader.Set("uViewProj", viewProj);
  for (const Batch& b : batches) DrawBatch(b, buffer, stats, false);
}

// The fill replaces the buffer's contents, so the batch's first instance counts from the start of
// the list given here.
void MeshPass::DrawRun(const Batch& batch, const std::vector<Instance>& instances, RenderStats& stats) {
  DrawBatch(batch, instances_.Fill(std::span<const Instance>(instances)), stats, true);
}

void MeshPass::DrawBatch(const Batch& b, uint32_t buffer, RenderStats& stats, bool counted) const {
  if (!b.mesh->Bind()) return;
  // The ES 3.0 draw call takes no first instance, so the attribute pointers are moved to the
  // batch's start instead.
  PointInstanceAttributes(buffer, b.first);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.mesh->Data().indices.size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(b.count));
  ++stats.drawCalls;
  // A mesh of 200 triangles drawn 3 times adds 600 here but one draw call; shadow map draws count
  // in both, though not in meshesDrawn.
  stats.triangles += b.mesh->TriangleCount() * static_cast<int>(b.count);
  if (counted) stats.meshesDrawn += static_cast<int>(b.count);
}

}  // namespace engine::gl
