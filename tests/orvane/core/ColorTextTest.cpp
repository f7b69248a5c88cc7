/*
 * Checks colours written as hex text, hex text parsed back to colours, simple colour arithmetic
 * and the rich text tags built around a string.
 */
#include <gtest/gtest.h>

#include "orvane/core/ColorText.h"

namespace Orvane {
namespace {

TEST(ColorText, HtmlStringsRoundHalvesToEvenAndClamp) {
  // 0.3 * 255 is 76.5 and goes to the even 76 (4C), 0.5 gives 127.5 and goes to 128 (80), and 0.7
  // gives 178.5 and goes to 178 (B2).
  EXPECT_EQ(C::ToHtmlStringRGB(engine::Color(0.3f, 0.5f, 0.7f, 1)), "#4C80B2");
  EXPECT_EQ(C::ToHtmlStringRGBA(engine::Color(2, -0.2f, 1, 0)), "#FF00FF00");
  EXPECT_EQ(C::ToHtmlStringRGB(engine::Color(NAN, 0, 0, 1)), "#000000");
}

TEST(ColorText, ParsesTheFourHexFormsAndNothingElse) {
  struct Case {
    const char* text;
    engine::Color color;
  };
  // In the short forms each digit is doubled, so alpha 8 becomes 0x88, or 136. Without alpha
  // digits the colour is opaque.
  const Case parsed[] = {
      {"F00", {1, 0, 0, 1}},
      {"#FF000080", {1, 0, 0, 128 / 255.0f}},
      {"#0f08", {0, 1, 0, 136 / 255.0f}},
      {"336699", {0.2f, 0.4f, 0.6f, 1}},
  };
  for (const Case& c : parsed) {
    engine::Color color;
    EXPECT_TRUE(C::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(color, c.color) << c.text;
  }
  for (const char* text : {"", "#", "red", "#12345", "#GG0000", "##F00"}) {
    // Starts from a grey that a failed parse must leave untouched.
    engine::Color color(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_FALSE(C::TryParseHtmlString(text, color)) << text;
    EXPECT_EQ(color, engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
  }
}

TEST(ColorText, ArithmeticAndRichTextTags) {
  EXPECT_EQ(C::Mul(engine::Color(1, 1, 1, 1), 0.5f), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
  // The sum of 1.1 is not clamped, and alpha stays as it was.
  EXPECT_EQ(C::Lighten(engine::Color(0.9f, 0.9f, 0.9f, 0.5f), 0.2f),
            engine::Color(0.9f + 0.2f, 0.9f + 0.2f, 0.9f + 0.2f, 0.5f));
  EXPECT_EQ(C::ChangeAlpha(engine::Color(1, 0, 0, 1), 0.3f), engine::Color(1, 0, 0, 0.3f));
  // A colour text that already holds a # anywhere is used unchanged; otherwise one is put in
  // front.
  EXPECT_EQ(C::TextColor("hi", "a#b"), "<color=a#b>hi</color>");
  EXPECT_EQ(C::TextColor("hi", "ff0000"), "<color=#ff0000>hi</color>");
  EXPECT_EQ(C::TextColor("hi", engine::Color(1, 0, 0, 1)), "<color=#FF0000FF>hi</color>");
  EXPECT_EQ(C::TextSize("hi", 24), "<size=24>hi</size>");
  EXPECT_EQ(C::TextBold("hi"), "<b>hi</b>");
  EXPECT_EQ(C::TextItalic("hi"), "<i>hi</i>");
  EXPECT_EQ(C::Format("{:.2f}", 1234.5), "1234.50");
}

}  // namespace
}  // namespace Orvane
