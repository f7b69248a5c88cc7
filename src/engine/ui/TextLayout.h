#pragma once
// Lays styled characters out in a box: breaks lines at spaces and between CJK
// characters (inside a word only when the word alone is too wide), aligns them,
// and places each glyph's quad and each struck-through run.

#include <array>
#include <span>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"

namespace engine {

class FontLibrary;

struct TextBox {
  engine::Rect rect;  // the text's rectangle in its own space
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at the rectangle's width
  bool truncate = false;  // leave out the lines that reach below the rectangle
  float lineSpacing = 1;  // times the font's line height
  float emptyLineSize = 32;
};

struct PlacedGlyph {
  std::array<Vec2, 4> corners;  // lower left, upper left, upper right, lower right
  Vec2i atlas{0}, size{0};      // the glyph's pixels in the atlas
  Color color;
  bool tagColor = false;
};

struct PlacedStrike {
  Vec2 from{0}, to{0};
  float thickness = 0;
  Color color;
  bool tagColor = false;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedStrike> strikes;
  Vec2 extent{0};  // the widest line, and the height of all lines
  Vec2 caret{0};   // the pen after the last character, on its baseline
  float caretHeight = 0;
  bool fits = true;  // nothing reaches out of the rectangle
};

// Lays the characters out with every size times `scale`.
TextLayoutResult LayOutText(std::span<const StyledChar> chars, float scale, const TextBox& box, FontLibrary& fonts);
// The same into `into`, whose memory is reused.
void LayOutText(std::span<const StyledChar> chars, float scale, const TextBox& box, FontLibrary& fonts,
                TextLayoutResult& into);

}  // namespace engine
