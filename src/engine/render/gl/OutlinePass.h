#pragma once
// Selection outlines: each outlined mesh marks the stencil, then is drawn eight
// times shifted on the screen where the stencil is clear, over the whole view.

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/View.h"

namespace engine::gl {

class OutlinePass {
 public:
  void Draw(const View& view, std::span<Outline* const> outlines, ShaderLibrary& shaders, RenderStats& stats);

 private:
  void MarkShapes(const Shader& shader, int value, RenderStats& stats);
  void DrawShape(const Shader& shader, const MeshRenderer& r, int instances, RenderStats& stats);
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace engine::gl
