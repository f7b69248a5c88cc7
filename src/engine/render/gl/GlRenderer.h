#pragma once
// The renderer on OpenGL ES 3.0: each frame, the shadow map, then the cameras
// that draw into textures, then those that draw into the window (from the last
// one that covers it), each with its world-space interface, then the screen interface.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GlUiBatch.h"
#include "engine/render/gl/SceneRenderer.h"

namespace engine::gl {

class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(World& world);
  ~GlRenderer() override;

  void SetUiDrawer(UiDrawer drawer) override { uiDrawer_ = std::move(drawer); }
  const RenderStats& LastFrameStats() const override { return stats_; }
  Vec2i ScreenSize() const override { return screen_; }
  void Resize(Vec2i pixels) override { screen_ = glm::max(pixels, Vec2i(1)); }
  void SetQuality(int level) override;
  const RenderQuality& Quality() const override { return quality_; }
  bool IsSoftwareRasteriser() const override { return software_; }
  bool SaveScreenshot(const std::string& path) override;
  void SetDrawing(bool enabled) override { drawing_ = enabled; }

  void DrawFrame();
  SceneRenderer& Scene() { return scene_; }
  RenderWorld& Registered() { return RenderWorld::Of(world_); }

 private:
  void SortCameras();
  void DrawCamera(const Camera& camera, Vec2i size);
  void DrawScreenUi();
  void DrawUi(const Camera* camera, Vec2i size);

  World& world_;
  SceneRenderer scene_;
  FrameTarget frameTarget_;
  GlUiBatch ui_;
  UiDrawer uiDrawer_;
  RenderStats stats_;
  RenderQuality quality_;
  Vec2i screen_{1280, 720};
  bool software_ = false;
  bool drawing_ = true;
  std::vector<const Camera*> targetCameras_, screenCameras_;
};

}  // namespace engine::gl
