#pragma once
// Sprites and particles: camera-facing quads, instanced per texture and blend
// mode, drawn after the opaque world with depth testing and no depth writes.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/View.h"

namespace engine::gl {

class Billboards {
 public:
  Billboards();
  void Draw(const View& view, std::span<SpriteRenderer* const> sprites, std::span<ParticleSystem* const> systems,
            const ViewUniforms& uniforms, MeshPass& pass, RenderStats& stats);

 private:
  struct Quad {
    Texture* texture;
    BlendMode blend;
    float distance;
    Instance instance;
  };
  void Collect(const View& view, std::span<SpriteRenderer* const> sprites, std::span<ParticleSystem* const> systems);
  void Flush(size_t begin, size_t end, Shader& shader, MeshPass& pass, RenderStats& stats);
  std::unique_ptr<Mesh> quad_;
  std::unique_ptr<Material> plain_;
  std::vector<Quad> quads_;
  std::vector<Instance> instances_;
  Mat3 facing_{1};
};

}  // namespace engine::gl
