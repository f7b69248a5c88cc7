/*
 * Turns a label's string and style into placed glyphs and a mesh, each stage on demand. Setters
 * that affect the layout go through Changed, which drops the parsed characters, the final layout
 * and both preferred sizes. Chars then parses again when next asked, Layout places the text in the
 * current rectangle, and Populate makes quads from that result. Best fit and preferred sizes are
 * measured into measure_, so they do not overwrite the layout being shown.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
// Best fit tries whole sizes; a text never shrinks below this.
constexpr float kSmallestSize = 1;
// Distance values span 0..1 over twice the spread, so one atlas pixel is this much of it.
constexpr float kDistancePerPixel = 1.0f / (2.0f * FontLibrary::kSpread);
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::AssignText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Changed();
}

template <class T>
static bool Assign(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

void Text::SetFontSize(float size) {
  // Clamped before the comparison, so a size of 0 is stored as 1; LayOutAt divides by this value.
  if (Assign(fontSize_, std::max(size, kSmallestSize))) Changed();
}
void Text::SetFontStyle(FontStyle style) {
  if (Assign(fontStyle_, style)) Changed();
}
void Text::SetLineSpacing(float spacing) {
  if (Assign(lineSpacing_, spacing)) Changed();
}
void Text::SetRichText(bool rich) {
  if (Assign(richText_, rich)) Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
  if (Assign(alignment_, alignment)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
  if (Assign(horizontalOverflow_, overflow)) Changed();
}
void Text::SetVerticalOverflow(VerticalOverflow overflow) {
  if (Assign(verticalOverflow_, overflow)) Changed();
}

void Text::SetBestFit(bool on, float minSize, float maxSize) {
  // Checked before a field is written, so a throw leaves the old settings. Sizes below 1 are
  // raised afterwards: 0 and 0.5 become 1 and 1.
  if (minSize > maxSize) throw ArgumentError("a best fit's minimum size lies above its maximum");
  bestFit_ = on;
  minSize_ = std::max(minSize, kSmallestSize);
  maxSize_ = std::max(maxSize, minSize_);
  Changed();
}

void Text::SetOutline(float width, const Color& color) {
  outlineWidth_ = std::max(0.0f, width);
  outlineColor_ = color;
}

void Text::Changed() {
  charsValid_ = layoutValid_ = false;
  measureValid_ = {false, false};
  SetLayoutDirty();
}

const std::vector<StyledChar>& Text::Chars() {
  if (!charsValid_) {
    bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldItalic;
    bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldItalic;
    // Parsed at the plain font size; LayOutAt scales the outcome, so trying another size needs no
    // new parse. With a font size of 32, size 16 is laid out at scale 0.5.
    ParseRichText(text_, {Color::White(), fontSize_, bold, italic}, richText_, chars_);
    charsValid_ = true;
  }
  return chars_;
}

TextBox Text::Box(const engine::Rect& rect, bool wrap) const {
  // Best fit shrinks the text instead of losing lines, so truncation applies only without it.
  return {rect,         alignment_, wrap, verticalOverflow_ == VerticalOverflow::Truncate && !bestFit_,
          lineSpacing_, fontSize_};
}

const TextLayoutResult& Text::LayOutAt(float size, const TextBox& box, TextLayoutResult& into) {
  LayOutText(Chars(), size / fontSize_, box, CanvasSystem::Get().Fonts(), into);
  return into;
}

float Text::FitSize(const TextBox& box) {
  auto fits = [&](float size) { return LayOutAt(size, box, measure_).fits; };
  if (fits(maxSize_)) return maxSize_;
  float low = minSize_;
  if (!fits(low)) {
    log::Warningf("\"{}\" does not fit its box at size {}; it is shown smaller", text_, minSize_);
    low = kSmallestSize;
  }
  // The largest whole size that fits, between a size that fits and one that does not.
  float high = maxSize_;
  while (high - low > 1) {
    float mid = std::floor((low + high) * 0.5f);
    (fits(mid) ? low : high) = mid;
  }
  return low;
}

const TextLayoutResult& Text::Layout() {
  engine::Rect rect = Rect().Rect();
  // The rectangle is compared as well as the flag, because a resize does not pass through Changed.
  if (layoutValid_ && rect == layoutRect_) return layout_;
  TextBox box = Box(rect, horizontalOverflow_ == HorizontalOverflow::Wrap);
  shownSize_ = bestFit_ ? FitSize(box) : fontSize_;
  LayOutAt(shownSize_, box, layout_);
  layoutRect_ = rect;
  layoutValid_ = true;
  return layout_;
}

float Text::ShownSize() {
  // shownSize_ is only brought up to date by Layout, so that has to run first.
  Layout();
  return shownSize_;
}

float Text::PreferredHeight() {
  CalculateLayoutInput(1);
  return preferred_.y;
}

void Text::CalculateLayoutInput(int axis) {
  engine::Rect rect = Rect().Rect();
  // The width is measured unwrapped, the height wrapped at the rectangle's current width, so the
  // width must be settled before axis 1 is measured. The 1e9 sides stand for no limit. Best fit
  // plays no part: the font size is used.
  bool wrap = axis == 1 && horizontalOverflow_ == HorizontalOverflow::Wrap;
  engine::Rect measured{rect.x, rect.y, wrap ? rect.width : 1e9f, 1e9f};
  auto at = static_cast<size_t>(axis);
  if (measureValid_[at] && measuredBox_[at] == measured) return;
  TextBox box = Box(measured, wrap);
  box.truncate = false;
  preferred_[axis] = LayOutAt(fontSize_, box, measure_).extent[axis];
  measuredBox_[at] = measured;
  measureValid_[at] = true;
}

// Returns what CalculateLayoutInput last stored for the axis and measures nothing itself.
LayoutSizes Text::GetLayoutSizes(int axis) const { return {0, preferred_[axis], -1}; }

void Text::Populate(UiMesh& mesh) {
  const TextLayoutResult& laid = Layout();
  GlyphAtlas& atlas = CanvasSystem::Get().Fonts().Atlas();
  Vec2 atlasSize(atlas.Size());
  Color base = DrawColor();
  // A tagged colour keeps its hue but takes on the label's alpha, then the tint: alpha 0.5 under a
  // base alpha of 0.5 gives 0.25 before tinting. Untagged characters use the draw colour as it is.
  auto shade = [&](const Color& c, bool tagged) { return tagged ? c.WithAlpha(c.a * base.a) * Tint() : base; };
  for (const PlacedGlyph& g : laid.glyphs) {
    Vec2 lo = Vec2(g.atlas) / atlasSize, hi = Vec2(g.atlas + g.size) / atlasSize;
    mesh.Quad(g.corners, {lo, Vec2(lo.x, hi.y), hi, Vec2(hi.x, lo.y)}, shade(g.color, g.tagColor));
  }
  Vec2 solid = atlas.SolidUv();
  for (const PlacedStrike& s : laid.strikes) {
    Vec2 half(0, s.thickness * 0.5f);
    mesh.Quad(s.from - half, s.to + half, solid, solid, shade(s.color, s.tagColor));
  }
  // The outline in the distance units of the atlas. The drawing smooths edges over a
  // screen pixel itself, so the glyphs ask for no extra softness: they stay crisp.
  float atlasPixelsPerUnit = FontLibrary::kBaseSize / std::max(shownSize_, kSmallestSize);
  mesh.texture = &atlas.GetTexture();
  mesh.text = true;
  mesh.softness = 0;
  // Units become atlas pixels, then distance. A width of kSpread atlas pixels comes to exactly
  // 0.5, where the cap sets in.
  mesh.outlineWidth = std::min(0.5f, outlineWidth_ * atlasPixelsPerUnit * kDistancePerPixel);
  mesh.outlineColor = outlineColor_.WithAlpha(outlineColor_.a * base.a);
}

}  // namespace engine
