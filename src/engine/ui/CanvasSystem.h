#pragma once
// The world's interface module: the live canvases, the queue of layouts to
// rebuild, the fonts and generated sprites, and the drawing of every canvas.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Camera;
class FontLibrary;
class Input;
class Sprite;
class Texture;
class UiBatch;

class CanvasSystem final : public WorldModule {
 public:
  explicit CanvasSystem(const Input& input);
  ~CanvasSystem() override;
  // The current world's module, or null when the world has no interface.
  static CanvasSystem* Find();
  static CanvasSystem& Get();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // The live root canvases of one kind in drawing order: by sorting order, then as added.
  // Valid until the next call.
  const std::vector<Canvas*>& RootCanvases(RenderMode mode) const;

  // The screen in pixels, as the input reports it (touches share its space).
  Vec2 ScreenSize() const;
  void QueueLayout(RectTransform& root);
  // The layout pass: fits the screen canvases, then rebuilds each queued layout root once.
  void UpdateLayout();

  FontLibrary& Fonts();
  // A white rounded rectangle to slice (corners of `radius` units), and its soft shadow.
  Sprite& RoundedRect(float radius);
  Sprite& Shadow(float radius, float blur);

  // Draws the screen canvases (camera null) or the world canvases in a camera's pass.
  void Draw(UiBatch& batch, const Camera* camera, Vec2 screenSize);
  // How a camera's view-projection is read; until it is set world canvases are not drawn.
  void SetViewProjection(std::function<Mat4(const Camera&)> viewProjection);

 private:
  Sprite& MakeSprite(std::vector<uint8_t> alpha, int size, float border, float pixelsPerUnit);

  const Input& input_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<RectTransform>> layoutQueue_;
  // The queue being laid out, and the root canvases' buffers, kept so that their memory is reused.
  std::vector<Ref<RectTransform>> layoutWork_;
  // The mark of the rectangles waiting in the queue: a rectangle is queued when its mark
  // equals it, so that queueing and finding a queued parent take no search of the queue.
  uint64_t queueMark_ = 1;
  mutable std::vector<std::pair<Canvas*, size_t>> liveScratch_;
  mutable std::vector<Canvas*> rootScratch_;
  std::unique_ptr<FontLibrary> fonts_;
  std::vector<std::unique_ptr<Texture>> textures_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::map<std::pair<float, float>, Sprite*> spriteCache_;
  std::function<Mat4(const Camera&)> viewProjection_;
};

}  // namespace engine
