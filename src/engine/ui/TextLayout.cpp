/*
 * Lays characters out in three passes over a shared list of lines: BreakLines cuts the text into
 * ranges and measures them, StackLines sets their heights and drops what truncation excludes, and
 * Place emits glyph quads, strikes and the caret. The passes must run in this order, since placing
 * needs the total height and the baselines. Glyph metrics come from the font library at its base
 * size and are scaled for each character.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {
namespace {
// The slant of synthetic italics (tan 12 degrees).
constexpr float kItalicSlant = 0.2126f;
// The strike-through line's height above the baseline and its thickness, in ems.
constexpr float kStrikeRaise = 0.28f;
constexpr float kStrikeThickness = 0.06f;
// Widths may be off by rounding; a line this much too wide still fits.
constexpr float kTolerance = 0.01f;

// 0x3000 is the ideographic space. A no-break space is not listed, so it does not offer a break.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts without spaces between words may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// A half-open range of characters; top and baseline are measured downwards from the top of the
// text block.
struct Line {
  size_t begin = 0, end = 0;
  float width = 0;  // without trailing spaces
  float size = 0;   // the largest character
  float top = 0, baseline = 0;
};

class Layouter {
 public:
  Layouter(std::span<const StyledChar> chars, float scale, const TextBox& box, FontLibrary& fonts,
           std::vector<Line>& lines, TextLayoutResult& result)
      : chars_(chars), scale_(scale), box_(box), fonts_(fonts), lines_(lines), result_(result) {}

  void Run() {
    lines_.clear();
    result_.glyphs.clear();
    result_.strikes.clear();
    result_.extent = result_.caret = Vec2(0);
    result_.caretHeight = 0;
    result_.fits = true;
    BreakLines();
    StackLines();
    Place();
  }

 private:
  float Size(size_t i) const { return chars_[i].size * scale_; }
  float Advance(size_t i) {
    return fonts_.GetGlyph(chars_[i].code, chars_[i].bold).advance * Size(i) / FontLibrary::kBaseSize;
  }

  void BreakLines() {
    size_t i = 0, n = chars_.size();
    while (true) {
      Line line{i, i};
      // n + 1 means that no break has been found on this line yet.
      size_t breakAt = n + 1;
      float x = 0;
      for (; i < n && chars_[i].code != '\n'; ++i) {
        float advance = Advance(i);
        char32_t c = chars_[i].code;
        // Spaces never overflow; they hang past the edge. The check against line.begin gives each
        // line at least one character, so a box narrower than a glyph cannot stall the loop.
        if (box_.wrap && !IsSpace(c) && x + advance > box_.rect.width + kTolerance && i > line.begin) {
          // Goes back to the last break, or splits the word if there was none. At width 50 with
          // advances of 10, "abc defgh" overflows at "e", returns to index 4 and leaves "defgh"
          // for the next line.
          if (breakAt <= n) i = breakAt;
          break;
        }
        x += advance;
        if (IsSpace(c) || BreaksAnywhere(c) || (i + 1 < n && BreaksAnywhere(chars_[i + 1].code))) breakAt = i + 1;
      }
      line.end = i;
      Measure(line);
      lines_.push_back(line);
      if (i < n && chars_[i].code == '\n') {
        ++i;  // a newline always starts another line, even an empty last one
        continue;
      }
      if (i >= n) break;
    }
  }

  void Measure(Line& line) {
    // An empty line is as tall as the newline before it; an empty first line uses the box's own
    // size.
    line.size = line.begin > 0 ? Size(line.begin - 1) : box_.emptyLineSize * scale_;
    if (line.end > line.begin) line.size = 0;
    float x = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      x += Advance(i);
      line.size = std::max(line.size, Size(i));
      // The width stops at the last character that is not a space, so trailing spaces do not shift
      // aligned text.
      if (!IsSpace(chars_[i].code)) line.width = x;
    }
  }

  void StackLines() {
    float y = 0;
    size_t kept = 0;
    for (Line& line : lines_) {
      float height = line.size * fonts_.LineHeight() * box_.lineSpacing;
      // Truncation drops the lines below the box, but never the first: a label a little
      // shorter than its line still shows its text.
      if (box_.truncate && kept > 0 && y + height > box_.rect.height + kTolerance) break;
      line.top = y;
      line.baseline = y + line.size * fonts_.Ascender();
      y += height;
      result_.extent.x = std::max(result_.extent.x, line.width);
      ++kept;
    }
    // Compared before the resize below, so dropped lines count as not fitting. In a truncating box
    // 50 high, three lines of 20 keep two, give a height of 40 and set fits to false.
    result_.fits =
        kept == lines_.size() && y <= box_.rect.height + kTolerance && result_.extent.x <= box_.rect.width + kTolerance;
    lines_.resize(kept);
    result_.extent.y = y;
  }

  void Place() {
    const engine::Rect& r = box_.rect;
    // The y axis points up here. A block 40 high in a box of 100 with factor 0.5 starts 30 below
    // the box's top; a block that is too tall gets a negative gap and overflows both ends equally.
    float blockTop = r.y + r.height - (r.height - result_.extent.y) * AlignmentOnAxis(box_.alignment, 1);
    for (const Line& line : lines_) {
      float pen = r.x + (r.width - line.width) * AlignmentOnAxis(box_.alignment, 0);
      float baseline = blockTop - line.baseline;
      for (size_t i = line.begin; i < line.end; ++i) {
        float advance = Advance(i);
        PlaceGlyph(i, pen, baseline);
        if (chars_[i].strike) Strike(i, pen, pen + advance, baseline, i > line.begin && chars_[i - 1].strike);
        pen += advance;
      }
      // Overwritten by each line, so the last kept line's end remains, trailing spaces included.
      result_.caret = {pen, baseline};
      result_.caretHeight = line.size * fonts_.LineHeight();
    }
  }

  void PlaceGlyph(size_t i, float pen, float baseline) {
    const StyledChar& c = chars_[i];
    const Glyph& glyph = fonts_.GetGlyph(c.code, c.bold);
    // Glyphs without pixels, such as spaces, get no quad; Place still moves the pen past them.
    if (glyph.size.x <= 0) return;
    float f = Size(i) / FontLibrary::kBaseSize;
    float left = pen + glyph.bearing.x * f, top = baseline + glyph.bearing.y * f;
    float right = left + static_cast<float>(glyph.size.x) * f, bottom = top - static_cast<float>(glyph.size.y) * f;
    PlacedGlyph placed{{Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom)},
                       glyph.atlas,
                       glyph.size,
                       c.color,
                       c.tagColor};
    // Shears around the baseline: a corner 10 above it moves 2.126 to the right, one below it
    // moves left. Advances are unchanged.
    if (c.italic)
      for (Vec2& corner : placed.corners) corner.x += (corner.y - baseline) * kItalicSlant;
    result_.glyphs.push_back(placed);
  }

  void Strike(size_t i, float from, float to, float baseline, bool continues) {
    float y = baseline + Size(i) * kStrikeRaise;
    // An extended run keeps the height, thickness and colour of its first character, even if later
    // ones differ.
    if (continues && !result_.strikes.empty()) {
      result_.strikes.back().to.x = to;
      return;
    }
    result_.strikes.push_back({{from, y}, {to, y}, Size(i) * kStrikeThickness, chars_[i].color, chars_[i].tagColor});
  }

  // Apart from the scale, these members refer to the caller's data, so a Layouter must not outlive
  // the call that made it.
  std::span<const StyledChar> chars_;
  float scale_;
  const TextBox& box_;
  FontLibrary& fonts_;
  std::vector<Line>& lines_;
  TextLayoutResult& result_;
};
}  // namespace

TextLayoutResult LayOutText(std::span<const StyledChar> chars, float scale, const TextBox& box, FontLibrary& fonts) {
  TextLayoutResult result;
  LayOutText(chars, scale, box, fonts, result);
  return result;
}

void LayOutText(std::span<const StyledChar> chars, float scale, const TextBox& box, FontLibrary& fonts,
                TextLayoutResult& into) {
  // The lines are the thread's own scratch, so that laying a label out again allocates nothing.
  thread_local std::vector<Line> lines;
  Layouter(chars, scale, box, fonts, lines, into).Run();
}

}  // namespace engine
