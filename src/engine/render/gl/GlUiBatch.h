#pragma once
// The interface's batch on GL: consecutive draws with one texture and one kind
// of shading become one draw call; clips are scissor boxes, masks stencil levels.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/UiBatch.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/StreamBuffer.h"

namespace engine::gl {

class GlUiBatch final : public UiBatch {
 public:
  GlUiBatch(ShaderLibrary& shaders, uint32_t whiteTexture) : shaders_(shaders), white_(whiteTexture) {}
  ~GlUiBatch() override;
  // Starts drawing into the bound framebuffer, `viewport` pixels large, counting into `stats`.
  void Begin(Vec2i viewport, RenderStats& stats);
  void End();

  void BeginCanvas(const Mat4& transform, bool depthTest) override;
  void Draw(const Texture* texture, std::span<const UiVertex> vertices, std::span<const uint16_t> indices) override;
  void DrawText(const Texture* atlas, std::span<const UiVertex> vertices, std::span<const uint16_t> indices,
                float softness, float outlineWidth, const Color& outlineColor) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void PushMask() override;
  void EndMaskShape() override;
  void PopMask() override;
  void EndCanvas() override;

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };
  // What one draw call shares.
  struct Style {
    uint32_t texture = 0;
    bool text = false;
    float softness = 0, outlineWidth = 0;
    Color outlineColor;
    bool operator==(const Style&) const = default;
  };
  // A mask's shape, kept to lower the stencil again when the mask ends.
  struct Piece {
    Style style;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
  };
  using Mask = std::vector<Piece>;
  void Append(const Style& style, std::span<const UiVertex> vertices, std::span<const uint16_t> indices);
  void Flush();
  void Submit(const Style& style, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
  void ApplyClip() const;
  void ApplyStencil() const;
  void ZeroStencil();
  Vec4 PixelBox(const Rect& rect) const;

  ShaderLibrary& shaders_;
  uint32_t white_ = 0;
  uint32_t vertexArray_ = 0;
  StreamBuffer vertexBuffer_, indexBuffer_;
  RenderStats* stats_ = nullptr;
  Vec2i viewport_{1};
  Mat4 transform_{1};
  Style style_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Vec4> clips_;  // pixel boxes: x0, y0, x1, y1
  std::vector<Mask> masks_;
  bool shaping_ = false;  // between PushMask and EndMaskShape
  // The stencil may hold something other than zero: cleared before the next mask's shape.
  bool stencilUnknown_ = true;
};

}  // namespace engine::gl
