#pragma once
// What the interface draws with: textured, coloured triangles in layers, clipped
// by rectangles and stencil masks, over the screen or on a plane in the world.

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct UiVertex {
  Vec3 position;  // canvas units; z 0 for screen canvases
  Vec2 uv;
  Color color;  // straight alpha, multiplied with the texture
};

class UiBatch {
 public:
  virtual ~UiBatch() = default;
  // Starts a canvas: `transform` maps canvas units to clip space (an orthographic
  // projection for a screen canvas; view-projection times placement in the world).
  virtual void BeginCanvas(const Mat4& transform, bool depthTest) = 0;
  // Triangles with one texture (null: plain white). Indices refer to `vertices`.
  virtual void Draw(const Texture* texture, std::span<const UiVertex> vertices, std::span<const uint16_t> indices) = 0;
  // The same with a signed-distance glyph texture (text), sharpened by `softness`.
  virtual void DrawText(const Texture* atlas, std::span<const UiVertex> vertices, std::span<const uint16_t> indices,
                        float softness, float outlineWidth, const Color& outlineColor) = 0;
  // Scissor in canvas units (nested clips intersect); Pop restores the previous one.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  // Stencil masks: draws between PushMask and EndMaskShape form the mask's shape;
  // later draws show only inside it until PopMask.
  virtual void PushMask() = 0;
  virtual void EndMaskShape() = 0;
  virtual void PopMask() = 0;
  virtual void EndCanvas() = 0;
};

}  // namespace engine
