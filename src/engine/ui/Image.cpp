/*
 * Builds the mesh of an image: one quad, up to nine for a sliced sprite, or a fan of triangles for
 * a radial fill. Populate picks the way from the type and passes the rectangle on, shrunk to the
 * sprite's proportions where these are kept. Fills cut positions and texture coordinates by the
 * same fractions, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) { return a + (b - a) * t; }
}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = sprite;
  SetLayoutDirty();
}

LayoutSizes Image::GetLayoutSizes(int axis) const {
  Sprite* sprite = GetSprite();
  return {0, sprite ? sprite->Size()[axis] : 0.0f, -1};
}

engine::Rect Image::Fitted(const engine::Rect& rect) const {
  Sprite* sprite = GetSprite();
  if (!preserveAspect_ || !sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0 || rect.height <= 0) return rect;
  float spriteAspect = sprite->Size().x / sprite->Size().y;
  Vec2 pivot = Rect().Pivot();
  engine::Rect fitted = rect;
  // A rectangle wider than the sprite loses width, otherwise height, and the pivot shares out the
  // spare room: 200x100 with a square sprite and pivot 0.5 becomes 100 wide, moved right by 50.
  if (rect.width / rect.height > spriteAspect) {
    fitted.width = rect.height * spriteAspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / spriteAspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void Image::Populate(UiMesh& mesh) {
  Sprite* sprite = GetSprite();
  mesh.texture = sprite ? sprite->GetTexture() : nullptr;
  engine::Rect rect = Rect().Rect();
  // A sliced image whose sprite has no border falls through to a single quad over the whole
  // rectangle.
  if (type_ == ImageType::Sliced && sprite && sprite->Border() != Vec4(0)) return PopulateSliced(mesh, rect);
  if (type_ == ImageType::Filled) return PopulateFilled(mesh, Fitted(rect));
  engine::Rect r = type_ == ImageType::Simple ? Fitted(rect) : rect;
  Vec2 uvMin = sprite ? sprite->UvMin() : Vec2(0), uvMax = sprite ? sprite->UvMax() : Vec2(1);
  mesh.Quad(r.Min(), r.Max(), uvMin, uvMax, DrawColor());
}

void Image::PopulateSliced(UiMesh& mesh, const engine::Rect& rect) {
  Sprite& sprite = *GetSprite();
  Vec4 border = sprite.Border();
  Vec4 units = border / sprite.PixelsPerUnit();
  // Borders wider than the rectangle shrink together, so the corners never overlap.
  float fitX = units.x + units.z > rect.width && units.x + units.z > 0 ? rect.width / (units.x + units.z) : 1.0f;
  float fitY = units.y + units.w > rect.height && units.y + units.w > 0 ? rect.height / (units.y + units.w) : 1.0f;
  Vec2 size = sprite.PixelRect().Size();
  // The border holds left, bottom, right and top in x, y, z and w. With 30 units on both sides of
  // a width of 40, fitX is 2/3, each side gets 20 and the middle column is empty, to be skipped
  // below.
  float xs[4] = {rect.x, rect.x + units.x * fitX, rect.x + rect.width - units.z * fitX, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + units.y * fitY, rect.y + rect.height - units.w * fitY, rect.y + rect.height};
  Vec2 uvs[4] = {sprite.UvAt(Vec2(0)), sprite.UvAt({border.x, border.y}), sprite.UvAt(size - Vec2(border.z, border.w)),
                 sprite.UvAt(size)};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter_) continue;
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {uvs[column].x, uvs[row].y},
                {uvs[column + 1].x, uvs[row + 1].y}, DrawColor());
    }
}

void Image::PopulateFilled(UiMesh& mesh, const engine::Rect& rect) {
  // Also keeps the sweep in PopulateRadial from being zero, since angles are divided by it.
  if (fillAmount_ <= 0) return;
  Sprite* sprite = GetSprite();
  Vec2 uvMin = sprite ? sprite->UvMin() : Vec2(0), uvMax = sprite ? sprite->UvMax() : Vec2(1);
  if (fillMethod_ == FillMethod::Radial360) return PopulateRadial(mesh, rect, uvMin, uvMax);
  int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
  Vec2 from(0), to(1);
  // An amount of 0.25 covers 0 to 0.25, or 0.75 to 1 from origin 1.
  if (fillOrigin_ == 1)
    from[axis] = 1 - fillAmount_;
  else
    to[axis] = fillAmount_;
  mesh.Quad(LerpVec(rect.Min(), rect.Max(), from), LerpVec(rect.Min(), rect.Max(), to), LerpVec(uvMin, uvMax, from),
            LerpVec(uvMin, uvMax, to), DrawColor());
}

void Image::PopulateRadial(UiMesh& mesh, const engine::Rect& rect, Vec2 uvMin, Vec2 uvMax) {
  // Angles in the unit square, counter-clockwise from the right; the square is then stretched over the rectangle.
  constexpr float kStartAngles[4] = {-90, 0, 90, 180};
  float start = kStartAngles[std::clamp(fillOrigin_, 0, 3)];
  float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
  std::vector<float> angles = {start};
  // The square's corners lie at 45 degrees plus multiples of 90; each one strictly inside the
  // sweep needs a point, or the fan would cut it off. From -90, a clockwise quarter ends at -180
  // and picks up -135 halfway.
  for (int k = -8; k <= 8; ++k) {
    float corner = 45.0f + 90.0f * static_cast<float>(k);
    float along = (corner - start) / sweep;
    if (along > 0 && along < 1) angles.push_back(corner);
  }
  // Corners were found in rising order, which a clockwise sweep has to reverse; the start stays
  // first.
  std::sort(angles.begin() + 1, angles.end(),
            [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  angles.push_back(start + sweep);
  auto place = [&](Vec2 unit) {
    Vec2 t = unit + Vec2(0.5f);
    return mesh.Vertex(LerpVec(rect.Min(), rect.Max(), t), LerpVec(uvMin, uvMax, t), DrawColor());
  };
  uint16_t center = place(Vec2(0));
  uint16_t previous = 0;
  for (size_t i = 0; i < angles.size(); ++i) {
    Vec2 d(std::cos(angles[i] * kDeg2Rad), std::sin(angles[i] * kDeg2Rad));
    // Stretches the direction to the edge of the square: at 45 degrees 0.5 / 0.707 gives 0.707,
    // which reaches the corner (0.5, 0.5).
    float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    uint16_t point = place(d * reach);
    if (i > 0) mesh.Triangle(center, previous, point);
    previous = point;
  }
}

void RawImage::Populate(UiMesh& mesh) {
  mesh.texture = GetTexture();
  engine::Rect r = Rect().Rect();
  mesh.Quad(r.Min(), r.Max(), {uvRect_.x, uvRect_.y}, {uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w}, DrawColor());
}

}  // namespace engine
