/*
 * Holds a texture region in pixels with its border and scale, and turns pixel places in that
 * region into texture coordinates.
 */
#include "engine/ui/Sprite.h"

namespace engine {

void Sprite::Set(Ref<Texture> texture, engine::Rect pixels, Vec4 border, float pixelsPerUnit) {
  // Checked before anything is stored, so a failed call leaves the sprite as it was.
  if (pixelsPerUnit <= 0) throw ArgumentOutOfRangeError("pixelsPerUnit");
  texture_ = texture;
  rect_ = {pixels.x, pixels.y, pixels.width, pixels.height};
  border_ = border;
  pixelsPerUnit_ = pixelsPerUnit;
}

engine::Rect Sprite::PixelRect() const {
  // A region without a positive width and height stands for the whole texture.
  if (rect_.z > 0 && rect_.w > 0) return {rect_.x, rect_.y, rect_.z, rect_.w};
  Texture* texture = texture_.TryGet();
  return texture ? engine::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                 : engine::Rect{};
}

// Pixels count from the region's minimum corner: in a texture 128 wide, a region starting at 32
// maps pixel 16 to 48 / 128 = 0.375.
Vec2 Sprite::UvAt(Vec2 pixels) const {
  Texture* texture = texture_.TryGet();
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return Vec2(0);
  engine::Rect r = PixelRect();
  return (r.Min() + pixels) / Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

Vec2 Sprite::UvMin() const { return UvAt(Vec2(0)); }

Vec2 Sprite::UvMax() const { return UvAt(PixelRect().Size()); }

}  // namespace engine
