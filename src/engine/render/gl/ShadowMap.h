#pragma once
// The sun's shadow map: the casters within a square around the view, drawn
// depth only; the lit shaders filter it with four hardware-compared taps.

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/View.h"

namespace engine::gl {

class ShadowMap {
 public:
  ~ShadowMap();
  // Draws the casters that `toLight` (unit, toward the light) sees around the view.
  void Render(const View& view, Vec3 toLight, RendererRegistry& renderers, MeshPass& pass, RenderStats& stats);
  uint32_t DepthTexture() const { return texture_; }
  // From the world into the map's texture coordinates and depth.
  const Mat4& Matrix() const { return matrix_; }
  Vec2 Texel() const { return Vec2(1.0f / static_cast<float>(kSize)); }

 private:
  static constexpr int kSize = 2048;
  void Create();
  Mat4 LightViewProjection(const View& view, Vec3 toLight) const;
  uint32_t texture_ = 0, framebuffer_ = 0;
  Mat4 matrix_{1};
  DrawList list_;
};

}  // namespace engine::gl
