#pragma once
// The interface's one typeface with its fallbacks: Quicksand for Latin text,
// WenQuanYi Micro Hei for CJK, Material Design Icons for icon code points.
// Glyphs are rasterised once, as signed distances, into the shared atlas.

#include <memory>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

struct Glyph {
  Vec2i atlas{0};   // lower-left pixel in the atlas
  Vec2i size{0};    // in atlas pixels; zero for a blank glyph
  Vec2 bearing{0};  // the bitmap's left and top edge from the pen on the baseline, in atlas pixels
  float advance = 0;
};

class FontLibrary {
 public:
  // Glyphs are rasterised at this many pixels to the em; texts scale from it.
  static constexpr int kBaseSize = 48;
  // How far, in atlas pixels, the distances reach on either side of an edge.
  static constexpr int kSpread = 8;

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The glyph of a code point from the first font that has it (a box when none has).
  const Glyph& GetGlyph(char32_t code, bool bold);
  // Whether some font of the chain covers the code point.
  bool Covers(char32_t code) const;
  // Line metrics of the Latin face as fractions of the em.
  float Ascender() const { return ascender_; }
  float Descender() const { return descender_; }
  float LineHeight() const { return ascender_ - descender_; }
  GlyphAtlas& Atlas() { return atlas_; }

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
  GlyphAtlas atlas_;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
};

}  // namespace engine
