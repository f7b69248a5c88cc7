#pragma once
// A textured quad at its node that always faces the camera (markers, glows).

#include "engine/render/Material.h"
#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Texture* GetTexture() const { return texture_.TryGet(); }
  // Null draws a plain quad of the colour.
  void SetTexture(Texture* texture) { texture_ = texture; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Width and height in metres, before the node's scale.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }

  ENGINE_RENDER_REGISTERED
  Ref<Texture> texture_;
  Color color_ = Color::White();
  Vec2 size_{1, 1};
  BlendMode blend_ = BlendMode::Transparent;
  ENGINE_CLASS(SpriteRenderer, Component, (), (), (texture_, color_, size_, blend_))
};

}  // namespace engine
