#pragma once
// One texture that holds every glyph as a signed distance (alpha, edge at 0.5),
// packed in shelves and grown when full; the pixels stay in memory, so a grown
// atlas keeps its glyphs where they were.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class GlyphAtlas {
 public:
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Copies a block of distances (rows from the top, as rasterisers write them);
  // `origin` gets its lower-left pixel. False when the atlas is full at its largest.
  bool Add(int width, int height, const uint8_t* distances, int pitch, Vec2i& origin);
  Vec2i Size() const { return {width_, height_}; }
  // A texture coordinate inside a block that is solid everywhere (strike-through lines).
  Vec2 SolidUv() const;
  Texture& GetTexture();
  // Sends what changed since the last call to the texture.
  void Upload();

 private:
  struct Shelf {
    int y, height, used;
  };
  bool Place(int width, int height, Vec2i& origin);
  bool Grow();

  int width_, height_;
  std::vector<uint8_t> alpha_;  // a white image's alpha: the glyphs' distances
  std::vector<Shelf> shelves_;
  std::unique_ptr<Texture> texture_;
  bool resized_ = true;
  Vec2i dirtyMin_{0}, dirtyMax_{0};
};

}  // namespace engine
