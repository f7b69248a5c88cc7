#pragma once
// Colour arithmetic, HTML colour strings, culture-independent formatting and the
// rich-text tags of the engine's labels.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace Orvane::C {

// The colour with its alpha replaced.
engine::Color ChangeAlpha(const engine::Color& color, float a);
// All four channels times a, alpha included.
engine::Color Mul(const engine::Color& color, float a);
// a added to red, green and blue, unclamped; alpha kept.
engine::Color Lighten(const engine::Color& color, float a);

// "#RRGGBB" and "#RRGGBBAA" in uppercase: each channel times 255, halves to even,
// clamped to 0..255.
std::string ToHtmlStringRGB(const engine::Color& color);
std::string ToHtmlStringRGBA(const engine::Color& color);
// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA (the '#' may be left out; a missing
// alpha is opaque) into `color`; false, with `color` untouched, for anything else.
bool TryParseHtmlString(std::string_view htmlString, engine::Color& color);

// Formats with the invariant number format, whatever the device's language.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
  return fmt::format(format, std::forward<Args>(args)...);
}

// "<color=#...>text</color>"; a colour text without any '#' gets one in front.
std::string TextColor(std::string_view text, std::string_view color);
std::string TextColor(std::string_view text, const engine::Color& color);
std::string TextSize(std::string_view text, int size);
std::string TextBold(std::string_view text);
std::string TextItalic(std::string_view text);

}  // namespace Orvane::C
