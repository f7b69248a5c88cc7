/*
 * Collect turns the sprites and particles on the view's layers into one list of quads sorted far
 * to near, and Draw then cuts that list into runs for Flush to draw. The quads share one unit mesh
 * and one unlit material, so a quad's place, size and colour travel in its instance. The lists are
 * members refilled on each call, so Flush relies on the Collect before it.
 */
#include "engine/render/gl/Billboards.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/ColorSpace.h"
#include "engine/scene/Node.h"

namespace engine::gl {
Billboards::Billboards() : quad_(std::make_unique<Mesh>()), plain_(std::make_unique<Material>()) {
  MeshData d;
  d.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  d.normals.assign(4, -axis::forward);
  d.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  d.indices = {0, 1, 2, 0, 2, 3};
  quad_->SetData(std::move(d));
  plain_->SetKind(ShaderKind::Unlit);
}

void Billboards::Collect(const View& view, std::span<SpriteRenderer* const> sprites,
                         std::span<ParticleSystem* const> systems) {
  quads_.clear();
  // The inverse view's rotation holds the camera's axes in world space, so quads built on it lie
  // parallel to the picture; a sprite's own rotation plays no part.
  facing_ = Mat3(glm::inverse(view.view));
  auto add = [&](Texture* texture, BlendMode blend, Vec3 at, Vec2 size, const Color& color) {
    Mat4 m(facing_);
    // Scaling the first two columns sets width and height: a size of (2, 1) makes the unit quad 2
    // wide and 1 high.
    m[0] *= size.x;
    m[1] *= size.y;
    m[3] = Vec4(at, 1.0f);
    quads_.push_back({texture, blend, glm::distance(at, view.eye), {m, LinearColor(color)}});
  };
  for (const SpriteRenderer* s : sprites) {
    if (!(view.layerMask & (1 << s->GetNode().Layer()))) continue;
    Vec3 scale = s->GetTransform().LossyScale();
    add(s->GetTexture(), s->Blend(), s->GetTransform().Position(), s->Size() * Vec2(scale), s->GetColor());
  }
  for (const ParticleSystem* ps : systems) {
    if (!(view.layerMask & (1 << ps->GetNode().Layer()))) continue;
    for (const ParticleSystem::Particle& p : ps->Particles()) {
      // The share of its life a particle has used: age 0.5 of lifetime 2 gives 0.25, so a size
      // going from 1 to 3 is now 1.5.
      float t = p.age / p.lifetime;
      float size = mathf::Lerp(ps->StartSize(), ps->EndSize(), t);
      add(ps->GetTexture(), ps->Blend(), p.position, Vec2(size), Lerp(ps->StartColor(), ps->EndColor(), t));
    }
  }
  // Sprites and particles are sorted together, since blending needs the farther quad drawn first
  // whichever kind it is.
  std::sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) { return a.distance > b.distance; });
}

void Billboards::Draw(const View& view, std::span<SpriteRenderer* const> sprites,
                      std::span<ParticleSystem* const> systems, const ViewUniforms& uniforms, MeshPass& pass,
                      RenderStats& stats) {
  Collect(view, sprites, systems);
  if (quads_.empty() || !quad_->Bind()) return;
  Shader& shader = pass.ShaderFor(ShaderKind::Unlit, false);
  shader.Use();
  uniforms.Apply(shader);
  pass.BindMaterial(shader, *plain_);
  size_t begin = 0;
  // Runs one step past the end so that the last run is flushed too. Textures A A B A give the runs
  // [0, 2), [2, 3) and [3, 4): the last A can't join the first two without breaking the depth
  // order.
  for (size_t i = 1; i <= quads_.size(); ++i)
    if (i == quads_.size() || quads_[i].texture != quads_[begin].texture || quads_[i].blend != quads_[begin].blend) {
      Flush(begin, i, shader, pass, stats);
      begin = i;
    }
  // Clearing the depth buffer obeys this mask too, so leaving it off would spoil later passes.
  glDepthMask(GL_TRUE);
}

// One draw for a run of quads, far to near, that share a texture and a blend mode.
void Billboards::Flush(size_t begin, size_t end, Shader& shader, MeshPass& pass, RenderStats& stats) {
  instances_.clear();
  for (size_t i = begin; i < end; ++i) instances_.push_back(quads_[i].instance);
  // The runs share this material, so its texture is swapped before each bind.
  plain_->SetTexture("_MainTex", quads_[begin].texture);
  pass.BindMaterial(shader, *plain_);
  // Opaque quads are blended as transparent ones, so their alpha still counts.
  SetBlendState(quads_[begin].blend == BlendMode::Opaque ? BlendMode::Transparent : quads_[begin].blend, true);
  Batch batch{quad_.get(), plain_.get(), false, 0, instances_.size()};
  pass.DrawRun(batch, instances_, stats);
}

}  // namespace engine::gl
