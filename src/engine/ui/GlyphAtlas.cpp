/*
 * Packs glyph images onto shelves in one alpha buffer and copies what changed to a texture. Add
 * finds a place, growing the buffer when there is none, writes the pixels and widens the dirty
 * rectangle; they reach the texture only at Upload. Growth keeps pixel positions but changes
 * texture coordinates, so those must be worked out from the current size.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int kStartSize = 512;
constexpr int kMaxSize = 4096;
// Empty pixels between glyphs, so that filtering never reads a neighbour.
constexpr int kGap = 1;
constexpr int kSolidSize = 4;
}  // namespace

GlyphAtlas::GlyphAtlas() : width_(kStartSize), height_(kStartSize), alpha_(size_t(kStartSize) * kStartSize, 0) {
  std::vector<uint8_t> solid(size_t(kSolidSize) * kSolidSize, 255);
  Vec2i origin;
  // The first block added lands at the origin, which SolidUv relies on.
  Add(kSolidSize, kSolidSize, solid.data(), kSolidSize, origin);
}

GlyphAtlas::~GlyphAtlas() = default;

Vec2 GlyphAtlas::SolidUv() const {
  // The block's centre lies 2 pixels in, away from its edges; its coordinate shifts as the atlas
  // grows, from 2/512 to 2/1024.
  return Vec2(kSolidSize * 0.5f) / Vec2(static_cast<float>(width_), static_cast<float>(height_));
}

bool GlyphAtlas::Add(int width, int height, const uint8_t* distances, int pitch, Vec2i& origin) {
  if (width <= 0 || height <= 0) {
    origin = Vec2i(0);
    return true;
  }
  while (!Place(width, height, origin))
    if (!Grow()) {
      log::Error("the glyph atlas is full; a glyph is left out");
      return false;
    }
  for (int row = 0; row < height; ++row) {
    const uint8_t* source = distances + static_cast<ptrdiff_t>(row) * pitch;
    // The input starts at the top row and the atlas at the bottom: with height 4 at y 10, row 0
    // goes to y 13.
    auto y = static_cast<size_t>(origin.y + height - 1 - row);
    std::copy_n(source, width, alpha_.begin() + static_cast<ptrdiff_t>(y * size_t(width_) + size_t(origin.x)));
  }
  // Equal corners mean nothing is dirty; the rectangle then starts at origin, where a plain
  // minimum would stretch it back to zero.
  dirtyMin_ = dirtyMax_ == dirtyMin_ ? origin : glm::min(dirtyMin_, origin);
  dirtyMax_ = glm::max(dirtyMax_, origin + Vec2i(width, height));
  return true;
}

bool GlyphAtlas::Place(int width, int height, Vec2i& origin) {
  for (Shelf& shelf : shelves_)
    if (height <= shelf.height && shelf.used + width + kGap <= width_) {
      origin = {shelf.used, shelf.y};
      shelf.used += width + kGap;
      return true;
    }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height + kGap;
  if (top + height > height_ || width + kGap > width_) return false;
  // A shelf keeps the height of its first glyph, so later ones must be as low or lower to share
  // it.
  shelves_.push_back({top, height, width + kGap});
  origin = {0, top};
  return true;
}

bool GlyphAtlas::Grow() {
  if (width_ >= kMaxSize && height_ >= kMaxSize) return false;
  // Width doubles first, then height: 512 by 512, 1024 by 512, 1024 by 1024, up to 4096 by 4096.
  int newWidth = width_ <= height_ && width_ < kMaxSize ? width_ * 2 : width_;
  int newHeight = newWidth == width_ ? height_ * 2 : height_;
  std::vector<uint8_t> grown(size_t(newWidth) * size_t(newHeight), 0);
  for (int y = 0; y < height_; ++y)
    std::copy_n(alpha_.begin() + static_cast<ptrdiff_t>(size_t(y) * size_t(width_)), size_t(width_),
                grown.begin() + static_cast<ptrdiff_t>(size_t(y) * size_t(newWidth)));
  alpha_ = std::move(grown);
  width_ = newWidth;
  height_ = newHeight;
  resized_ = true;
  return true;
}

Texture& GlyphAtlas::GetTexture() {
  if (!texture_) {
    texture_ = std::make_unique<Texture>();
    texture_->SetName("glyph atlas");
  }
  return *texture_;
}

void GlyphAtlas::Upload() {
  Texture& texture = GetTexture();
  // After growth the texture still has the old size, so the whole buffer is sent in place of a
  // region.
  if (resized_) {
    texture.SetAlpha(width_, height_, alpha_);
  } else if (dirtyMax_ != dirtyMin_) {
    Vec2i size = dirtyMax_ - dirtyMin_;
    std::vector<uint8_t> region(size_t(size.x) * size_t(size.y));
    for (int y = 0; y < size.y; ++y)
      std::copy_n(
          alpha_.begin() + static_cast<ptrdiff_t>(size_t(dirtyMin_.y + y) * size_t(width_) + size_t(dirtyMin_.x)),
          size_t(size.x), region.begin() + static_cast<ptrdiff_t>(size_t(y) * size_t(size.x)));
    texture.UpdateRegion(dirtyMin_.x, dirtyMin_.y, size.x, size.y, region);
  }
  resized_ = false;
  dirtyMin_ = dirtyMax_ = Vec2i(0);
}

}  // namespace engine
