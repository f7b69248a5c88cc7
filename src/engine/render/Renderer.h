#pragma once
// The renderer: draws every camera's view of the scene (instanced, culled,
// lit and shadowed by quality), then the interface, into the window or a texture.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/UiBatch.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;
};

// What the quality level turns on; a software rasteriser gets the shadow map and MSAA at 3 only.
struct RenderQuality {
  bool shadowMap = false;
  int msaaSamples = 0;
  float renderScale = 1.0f;
};

class Renderer : public WorldModule {
 public:
  ~Renderer() override = default;
  // Draws the interface: once per camera pass after its scene (world canvases,
  // `camera` set) and once over everything (screen canvases, `camera` null).
  using UiDrawer = std::function<void(UiBatch& batch, const Camera* camera, Vec2 screenSize)>;
  virtual void SetUiDrawer(UiDrawer drawer) = 0;
  virtual const RenderStats& LastFrameStats() const = 0;
  virtual Vec2i ScreenSize() const = 0;
  virtual void Resize(Vec2i pixels) = 0;
  // Applies a quality level 0 to 3 (the world's Application::qualityLevel follows it).
  virtual void SetQuality(int level) = 0;
  virtual const RenderQuality& Quality() const = 0;
  virtual bool IsSoftwareRasteriser() const = 0;
  // Writes the last drawn frame as a PNG; false with a logged reason when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Drawing can be switched off (headless speed runs) while everything else goes on.
  virtual void SetDrawing(bool enabled) = 0;
};

namespace render {
// Adds the renderer to the world, drawing into the GL context that is current.
Renderer& Install(World& world);
Renderer* Find();
}  // namespace render

}  // namespace engine
