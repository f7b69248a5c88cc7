#pragma once
// Draws one view of the world into the bound framebuffer: opaque batches,
// contact shadows, sky, transparent batches, billboards, outlines, then the
// overlay layers over a cleared depth. Owns the shaders and the shadow map.

#include <functional>
#include <memory>

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Billboards.h"
#include "engine/render/gl/ContactShadows.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SkyDome.h"

namespace engine::gl {

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  // Renders the sun's shadow map around `view`, for the views drawn after it; without it views are unshadowed.
  void RenderShadows(const View& view, RenderWorld& world, RenderStats& stats);
  void ClearShadows() { shadowsReady_ = false; }
  // `beforeOverlay` draws what belongs to the view's world (its world canvases) while the
  // world's depth is still there, before the overlay layers clear it.
  void DrawView(const View& view, RenderWorld& world, RenderStats& stats,
                const std::function<void()>& beforeOverlay = {});
  // Draws a list made up in code into the render target `target`, under a fixed light from the view's
  // upper left (icons).
  void DrawStudio(const View& view, const DrawList& list, const Texture& target, RenderStats& stats);
  ShaderLibrary& Shaders() { return shaders_; }
  uint32_t WhiteTexture() const { return white_->Handle(); }

 private:
  ViewUniforms Uniforms(const View& view, const RenderWorld& world) const;
  void Clear(const View& view, const RenderWorld& world) const;
  void CollectLayers(const View& view, const ViewUniforms& u, RenderWorld& world, int32_t mask, bool main,
                     RenderStats& stats);
  // Draws what CollectLayers gathered.
  void DrawLayers(const View& view, const ViewUniforms& u, const RenderWorld& world, int32_t mask, bool main,
                  RenderStats& stats);

  std::unique_ptr<Texture> white_, black_;
  ShaderLibrary shaders_;
  StreamBuffer instanceBuffer_;
  MeshPass meshes_;
  DrawList list_;
  Occlusion occlusion_;
  ShadowMap shadowMap_;
  bool shadowsReady_ = false;
  SkyDome sky_;
  ContactShadows contactShadows_;
  Billboards billboards_;
  OutlinePass outlines_;
};

}  // namespace engine::gl
