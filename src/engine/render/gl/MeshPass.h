#pragma once
// Draws batches of instanced meshes with their materials' shaders (or depth
// only, for the shadow map), and the values each view gives every world shader.

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/FinishLayers.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/StreamBuffer.h"

namespace engine::gl {

struct ViewUniforms {
  Mat4 viewProj{1}, viewRotationProj{1}, shadowMatrix{1};
  Vec3 eye{0}, toSun{0, 1, 0}, sunColor{0};
  Vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
  Vec3 fog{0}, fogColor{0};  // fog: start, 1 / (end - start), on
  uint32_t shadowMap = 0;
  Vec2 shadowTexel{0};
  Vec2 viewport{1};
  void Apply(const Shader& shader) const;
};

// Sets GL's blending, depth writes and face culling for a blend mode.
void SetBlendState(BlendMode blend, bool doubleSided);

class MeshPass {
 public:
  MeshPass(ShaderLibrary& shaders, StreamBuffer& instances) : shaders_(shaders), instances_(instances) {}
  // What a texture set nowhere reads as.
  void SetDefaultTextures(uint32_t white, uint32_t black) { white_ = white, black_ = black; }
  void Draw(std::span<const Batch> batches, const std::vector<Instance>& instances, const ViewUniforms& view,
            bool shadows, RenderStats& stats);
  void DrawDepth(std::span<const Batch> batches, const std::vector<Instance>& instances, const Mat4& viewProj,
                 RenderStats& stats);
  // Fills the instance buffer and draws one batch with the shader in use.
  void DrawRun(const Batch& batch, const std::vector<Instance>& instances, RenderStats& stats);
  // Binds what the material (or the globals) set for each of the shader's "_" uniforms.
  void BindMaterial(const Shader& shader, const Material& material) const;
  // `sliding`: a surface whose floor or wall finish is being laid; `layered`: a settled surface
  // whose finishes are read from one layered texture.
  Shader& ShaderFor(ShaderKind kind, bool shadows, bool sliding = false, bool layered = false);

 private:
  // `counted`: the view's own meshes, not the shadow map's.
  void DrawBatch(const Batch& batch, uint32_t buffer, RenderStats& stats, bool counted) const;
  ShaderLibrary& shaders_;
  StreamBuffer& instances_;
  uint32_t white_ = 0, black_ = 0;
  std::array<std::array<Shader*, 8>, 6> cache_{};
  FinishLayers finishLayers_;
};

}  // namespace engine::gl
