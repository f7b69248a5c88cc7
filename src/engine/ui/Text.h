#pragma once
// A label: UTF-8 text in the interface's typeface with its fallbacks, rich text
// tags unless told to show the text literally (a player's shop name is never
// markup), alignment, wrapping, overflow, best fit and an outline.

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // The same, copied into the text's own memory: a label written again and again allocates nothing.
  void AssignText(std::string_view text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // Off: the text is shown exactly as written, tags and all.
  bool RichText() const { return richText_; }
  void SetRichText(bool rich);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow overflow);
  VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow overflow);

  // Best fit picks the largest size from minSize to maxSize at which the text fits;
  // a text that does not fit even at minSize shrinks further (with a warning), since
  // the rectangle is a hard limit.
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool on, float minSize, float maxSize);
  float MinSize() const { return minSize_; }
  float MaxSize() const { return maxSize_; }

  // An outline around the glyphs, in units (0: none).
  float OutlineWidth() const { return outlineWidth_; }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutline(float width, const Color& color);

  // The size the text is shown at (best fit's choice, or the font size).
  float ShownSize();
  // The text laid out in its rectangle as it is now.
  const TextLayoutResult& Layout();
  float PreferredHeight();

  void Populate(UiMesh& mesh) override;
  void CalculateLayoutInput(int axis) override;
  LayoutSizes GetLayoutSizes(int axis) const override;

 private:
  void Changed();
  const std::vector<StyledChar>& Chars();
  TextBox Box(const engine::Rect& rect, bool wrap) const;
  // Lays the text out at a size into `into`, whose memory is reused, and returns it.
  const TextLayoutResult& LayOutAt(float size, const TextBox& box, TextLayoutResult& into);
  float FitSize(const TextBox& box);

  std::string text_;
  float fontSize_ = 32;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  bool bestFit_ = false;
  float minSize_ = 10;
  float maxSize_ = 40;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();

  bool charsValid_ = false, layoutValid_ = false;
  std::vector<StyledChar> chars_;
  TextLayoutResult layout_;
  // The layouts that only measure (the preferred size, the best fit), kept for their memory.
  TextLayoutResult measure_;
  engine::Rect layoutRect_;
  float shownSize_ = 0;
  Vec2 preferred_{0};
  // The box each axis's preferred size was measured in: it stands until the text or the box changes.
  std::array<engine::Rect, 2> measuredBox_;
  std::array<bool, 2> measureValid_{false, false};

  ENGINE_CLASS(Text, Graphic, (), (),
               (text_, fontSize_, fontStyle_, lineSpacing_, richText_, alignment_, horizontalOverflow_,
                verticalOverflow_, bestFit_, minSize_, maxSize_, outlineWidth_, outlineColor_))
};

}  // namespace engine
