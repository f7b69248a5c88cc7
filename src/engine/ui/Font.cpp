/*
 * Opens a chain of FreeType faces and turns code points into glyph records, each rasterised on
 * first use. GetGlyph asks Pick for the face, renders the glyph, passes the bitmap through
 * DistanceField and stores the result in the atlas. The outcome is cached by code point and
 * weight, failures included. A font that does not open leaves a null face, which the lookups pass
 * over.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/DistanceField.h"
#include "engine/ui/FontFiles.h"

namespace engine {
namespace {
// The order must match kFontFiles, with kFaceCount last.
enum FaceSlot { kRegular, kBold, kCjk, kIcons, kFaceCount };

constexpr const char* kFontFiles[kFaceCount] = {HEMLINE_FONT_REGULAR, HEMLINE_FONT_BOLD, HEMLINE_FONT_CJK,
                                                HEMLINE_FONT_ICONS};

bool IsPrivateUse(char32_t code) { return (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000; }
}  // namespace

struct FontLibrary::Faces {
  FT_Library library = nullptr;
  FT_Face faces[kFaceCount] = {};
  std::unordered_map<uint64_t, Glyph> glyphs;

  // Faces go before the library, because FT_Done_FreeType frees the faces it still owns.
  ~Faces() {
    for (FT_Face face : faces)
      if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  bool Has(FaceSlot slot, char32_t code) const { return faces[slot] && FT_Get_Char_Index(faces[slot], code) != 0; }

  // The face to draw a code point with, and whether it must be made bold by hand.
  std::pair<FaceSlot, bool> Pick(char32_t code, bool bold) const {
    // Icons come first here, so a private-use glyph in a text font cannot take an icon's place.
    if (IsPrivateUse(code) && Has(kIcons, code)) return {kIcons, false};
    if (bold && Has(kBold, code)) return {kBold, false};
    for (FaceSlot slot : {kRegular, kCjk, kIcons})
      if (Has(slot, code)) return {slot, bold};
    // No face has the code point, so glyph index 0 of the regular face draws its missing-glyph
    // box.
    return {kRegular, false};
  }
};

FontLibrary::FontLibrary() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library) != 0) {
    log::Error("FreeType could not start; texts stay blank");
    return;
  }
  for (int slot = 0; slot < kFaceCount; ++slot) {
    FT_Face& face = faces_->faces[slot];
    if (FT_New_Face(faces_->library, kFontFiles[slot], 0, &face) != 0) {
      log::Errorf("the font {} could not be opened", kFontFiles[slot]);
      face = nullptr;
      continue;
    }
    FT_Set_Pixel_Sizes(face, 0, kBaseSize);
  }
  if (FT_Face regular = faces_->faces[kRegular]) {
    ascender_ = static_cast<float>(regular->ascender) / static_cast<float>(regular->units_per_EM);
    descender_ = static_cast<float>(regular->descender) / static_cast<float>(regular->units_per_EM);
  }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Covers(char32_t code) const {
  for (FaceSlot slot : {kRegular, kCjk, kIcons})
    if (faces_->Has(slot, code)) return true;
  return false;
}

const Glyph& FontLibrary::GetGlyph(char32_t code, bool bold) {
  uint64_t key = (static_cast<uint64_t>(code) << 1) | (bold ? 1u : 0u);
  auto found = faces_->glyphs.find(key);
  if (found != faces_->glyphs.end()) return found->second;
  // Inserted before loading, so a failure stays cached as a blank glyph and is not tried again.
  // References into an unordered_map survive later insertions, so glyphs already handed out stay
  // valid.
  Glyph& glyph = faces_->glyphs[key];
  auto [slot, embolden] = faces_->Pick(code, bold);
  FT_Face face = faces_->faces[slot];
  if (!face || FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_BITMAP) != 0) return glyph;
  FT_GlyphSlot loaded = face->glyph;
  if (embolden) FT_GlyphSlot_Embolden(loaded);
  // The advance comes in 64ths of a pixel, so 1664 is 26; emboldening runs first because it widens
  // the advance.
  glyph.advance = static_cast<float>(loaded->advance.x) / 64.0f;
  bool blank = loaded->format == FT_GLYPH_FORMAT_OUTLINE && loaded->outline.n_contours == 0;
  if (blank || FT_Render_Glyph(loaded, FT_RENDER_MODE_NORMAL) != 0 || loaded->bitmap.width == 0) return glyph;
  const FT_Bitmap& bitmap = loaded->bitmap;
  DistanceImage field = DistanceField(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                      bitmap.pitch, kSpread);
  Vec2i origin;
  if (!atlas_.Add(field.width, field.height, field.values.data(), field.width, origin)) return glyph;
  glyph.atlas = origin;
  glyph.size = {field.width, field.height};
  // The field is kSpread larger on each side, so a bitmap left of 2 and top of 34 become -6 and
  // 42.
  glyph.bearing = {static_cast<float>(loaded->bitmap_left - kSpread), static_cast<float>(loaded->bitmap_top + kSpread)};
  return glyph;
}

}  // namespace engine
