/*
 * Checks text from markup to placed glyphs: parsing of rich text tags, colours of the drawn quads,
 * wrapping, best fit and alignment. Some tests call ParseRichText directly, others make a Text on
 * a canvas and read its layout or the draws a RecordingBatch kept. Layout(), ShownSize() and
 * drawing bring the text up to date themselves, so most tests run no frame.
 */
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class TextTest : public UiTest {
 protected:
  Text& MakeText(const std::string& content, Vec2 size = {600, 100}) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeRect("label", canvas.GetTransform(), size).GetNode().AddComponent<Text>();
    text.SetText(content);
    return text;
  }
  // The colour of each drawn glyph, from the recorded text draw.
  std::vector<Color> GlyphColors() {
    RecordingBatch batch = DrawScreen();
    std::vector<Color> colors;
    for (const auto& draw : batch.draws)
      if (draw.text)
        for (size_t i = 0; i < draw.vertices.size(); i += 4) colors.push_back(draw.vertices[i].color);
    return colors;
  }
};

TEST_F(TextTest, ColourTagsColourTheirCharacters) {
  // A shelf's price tag: count in blue, an orange bar, the price in blue.
  Text& text = MakeText("<#007BFF>12 <#FF9B04>| <#007BFF>3.50");
  text.SetColor(Color::Black());
  std::vector<Color> colors = GlyphColors();
  // Seven quads remain of "12 | 3.50" without its tags and two spaces, so index 2 is the bar and
  // index 6 the last digit.
  ASSERT_EQ(colors.size(), 7u);
  Color blue = Color::Hex(0x007BFF), orange = Color::Hex(0xFF9B04);
  EXPECT_EQ(colors[0], blue);
  EXPECT_EQ(colors[2], orange);
  EXPECT_EQ(colors[6], blue);
}

TEST_F(TextTest, NamedColoursClosersAndStyles) {
  TextStyle base{Color::Black(), 30};
  auto chars =
      ParseRichText("<color=red>a</color>b<size=60>c</size><b>d</b><i>e</i><s>f</s><#11223380>g</color>h", base, true);
  ASSERT_EQ(chars.size(), 8u);
  EXPECT_EQ(chars[0].color, Color::Hex(0xFF0000));
  EXPECT_EQ(chars[1].color, Color::Black());
  // Past the closing tag the colour is the base one again and no longer marked as set by a tag.
  EXPECT_FALSE(chars[1].tagColor);
  EXPECT_EQ(chars[2].size, 60);
  EXPECT_EQ(chars[3].size, 30);
  EXPECT_TRUE(chars[3].bold && !chars[4].bold);
  EXPECT_TRUE(chars[4].italic && chars[5].strike && !chars[6].strike);
  // Eight hex digits carry the alpha in the last pair: 0x80 / 255 is about 0.502.
  EXPECT_NEAR(chars[6].color.a, 0x80 / 255.0f, 1e-6f);
  EXPECT_EQ(chars[7].color, Color::Black());
}

TEST_F(TextTest, LiteralTextAndUnknownTagsShowAsWritten) {
  TextStyle base;
  // With rich text off each character counts, tags included: 9 + 6 + 3 + 4 + 4 = 26. With it on,
  // unknown tags and an unknown colour name stay in the text the same way.
  EXPECT_EQ(ParseRichText("<#FF0000>Bob's <b>shop</b>", base, false).size(), 26u);
  EXPECT_EQ(ParseRichText("<u>x</u> <color=nope>y", base, true).size(), 22u);
  EXPECT_EQ(ParseRichText("a < b > c", base, true).size(), 9u);

  Text& name = MakeText("<#FF0000>Shop");
  name.SetRichText(false);
  EXPECT_EQ(GlyphColors().size(), 13u);  // every character of the tag is drawn
}

TEST_F(TextTest, StrikeThroughDrawsOneLinePerRun) {
  Text& voucher = MakeText("<s>$80.00</s> 60.00");
  (void)voucher;
  EXPECT_EQ(GlyphColors().size(), 6u + 1 + 5);  // glyphs of both prices and one strike quad
}

TEST_F(TextTest, BestFitShrinksALongTextIntoItsBox) {
  Text& fitted = MakeText("Summer sale on every dress, skirt and pair of sandals in the shop", {400, 90});
  fitted.SetBestFit(true, 20, 60);
  Frame();
  EXPECT_LT(fitted.ShownSize(), 60);
  EXPECT_GE(fitted.ShownSize(), 20);
  EXPECT_TRUE(fitted.Layout().fits);
  EXPECT_LE(fitted.Layout().extent.y, 90);

  fitted.SetText("Sale");
  // The size is worked out afresh from the maximum for each text, so a short one returns to 60
  // instead of keeping the shrunken size.
  EXPECT_EQ(fitted.ShownSize(), 60);
}

TEST_F(TextTest, AnyTextFitsWithBestFitEvenBelowItsMinimum) {
  std::string flood;
  for (int i = 0; i < 60; ++i) flood += "欢迎光临我们的服装店 Welcome ";
  Text& text = MakeText(flood, {300, 120});
  text.SetBestFit(true, 26, 40);
  int warnings = 0;
  // The sink is in place before Layout() does the fitting and is removed right after, since it
  // holds a reference to the local counter. Going below the minimum size must warn once, not once
  // for each size tried.
  int sink = log::AddSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  const TextLayoutResult& laid = text.Layout();
  log::RemoveSink(sink);
  EXPECT_TRUE(laid.fits);
  EXPECT_LT(text.ShownSize(), 26);
  EXPECT_EQ(warnings, 1);
  for (const PlacedGlyph& g : laid.glyphs) {
    // Corner 0 is a glyph's lower left and corner 2 its upper right, so these bound the text at
    // the box's bottom and right edges, with half a unit of slack.
    EXPECT_GE(g.corners[0].y, text.Rect().Rect().y - 0.5f);
    EXPECT_LE(g.corners[2].x, text.Rect().Rect().x + 300.5f);
  }
}

TEST_F(TextTest, CjkWrapsBetweenCharactersAndEveryScriptHasAGlyph) {
  Text& text = MakeText("欢迎光临我们的服装店今天所有衣服都打八折", {200, 400});
  const TextLayoutResult& laid = text.Layout();
  // The text has no spaces, so it can fit 200 units only by breaking between characters, and all
  // 20 must still be placed.
  EXPECT_EQ(laid.glyphs.size(), 20u);
  EXPECT_GT(laid.extent.y, 3 * text.FontSize());
  EXPECT_LE(laid.extent.x, 200.01f);
  FontLibrary& fonts = canvases.Fonts();
  for (char32_t code : {U'Q', U'é', U'中', U'\uF001'}) {
    EXPECT_TRUE(fonts.Covers(code)) << static_cast<uint32_t>(code);
    // Being covered isn't enough: a glyph of zero width would show nothing.
    EXPECT_GT(fonts.GetGlyph(code, false).size.x, 0) << static_cast<uint32_t>(code);
  }
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
  Text& text = MakeText("Hi", {600, 100});
  text.SetAlignment(TextAnchor::MiddleRight);
  const TextLayoutResult& laid = text.Layout();
  engine::Rect box = text.Rect().Rect();
  float right = laid.glyphs.back().corners[2].x;
  // The slack of 6, and of 8 below, allows for glyph quads that don't fill their line exactly.
  // Left aligned, "Hi" would end far from the right edge of a 600 unit box.
  EXPECT_NEAR(right, box.x + box.width, 6);
  float middle = (laid.glyphs[0].corners[0].y + laid.glyphs[0].corners[1].y) * 0.5f;
  EXPECT_NEAR(middle, box.y + box.height * 0.5f, 8);
}

}  // namespace
}  // namespace engine::testing
