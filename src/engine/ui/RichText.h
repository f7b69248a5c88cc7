#pragma once
// Rich text: the tags <#RRGGBB>, <#RRGGBBAA>, <color=#..> or <color=name>,
// <size=N>, <b>, <i> and <s>, each with its closer, give the characters their
// colour, size and style. A tag it does not know stays in the text as written.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a text's characters look like before any tag.
struct TextStyle {
  Color color = Color::White();
  float size = 32;
  bool bold = false;
  bool italic = false;
};

struct StyledChar {
  char32_t code = 0;
  Color color;            // the tag's colour, or the base colour
  bool tagColor = false;  // a tag gave the colour (its alpha still fades with the text's)
  float size = 0;
  bool bold = false, italic = false, strike = false;
};

// Splits UTF-8 into styled characters; with `rich` false every character is shown as typed.
std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& base, bool rich);
// The same into `out`, whose memory is reused.
void ParseRichText(std::string_view text, const TextStyle& base, bool rich, std::vector<StyledChar>& out);
// A colour from "#RRGGBB", "#RRGGBBAA" or a name such as "red"; false when it is neither.
bool ParseTagColor(std::string_view value, Color& color);

}  // namespace engine
