#pragma once
// A region of a texture to draw as an image, with the borders that stay unscaled
// when the image is sliced (a 9-patch).

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace engine {

class Sprite final : public Asset {
 public:
  // The region in pixels; an empty size means the whole texture.
  void Set(Ref<Texture> texture, engine::Rect pixels = {}, Vec4 border = Vec4(0), float pixelsPerUnit = 1);
  Texture* GetTexture() const { return texture_.TryGet(); }
  engine::Rect PixelRect() const;
  // Left, bottom, right and top borders in pixels.
  Vec4 Border() const { return border_; }
  // Texture pixels per canvas unit (2 draws a 200-pixel sprite 100 units wide).
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The size in canvas units, for an image's native size.
  Vec2 Size() const { return PixelRect().Size() / pixelsPerUnit_; }
  // Texture coordinates of the region's corners.
  Vec2 UvMin() const;
  Vec2 UvMax() const;
  // Texture coordinates of a point given in pixels from the region's lower left.
  Vec2 UvAt(Vec2 pixels) const;

 private:
  Ref<Texture> texture_;
  Vec4 rect_{0};
  Vec4 border_{0};
  float pixelsPerUnit_ = 1;

  ENGINE_CLASS(Sprite, Asset, (), (), (texture_, rect_, border_, pixelsPerUnit_))
};

}  // namespace engine
