/*
 * Converts colours to and from hexadecimal text and wraps strings in rich-text tags. The
 * arithmetic helpers leave channels unclamped; limits apply only when a channel becomes a byte on
 * its way to text. The tag builder that takes a colour goes through the RGBA form, so its tag
 * carries the alpha too.
 */
#include "orvane/core/ColorText.h"

#include <cmath>

namespace Orvane::C {
namespace {

constexpr float kChannelMax = 255.0f;

// Rounds before clamping, under the current floating-point rounding mode: 0.5 gives 127.5, which
// becomes 128 in the default mode. The clamp must come before the cast, because converting a float
// outside the range of unsigned is undefined.
unsigned ChannelByte(float channel) {
  float scaled = std::nearbyint(channel * kChannelMax);
  if (!(scaled > 0)) return 0;  // NaN included
  return scaled >= kChannelMax ? 255u : static_cast<unsigned>(scaled);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

engine::Color ChangeAlpha(const engine::Color& color, float a) { return {color.r, color.g, color.b, a}; }

engine::Color Mul(const engine::Color& color, float a) { return {color.r * a, color.g * a, color.b * a, color.a * a}; }

engine::Color Lighten(const engine::Color& color, float a) { return {color.r + a, color.g + a, color.b + a, color.a}; }

std::string ToHtmlStringRGB(const engine::Color& color) {
  return Format("#{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

std::string ToHtmlStringRGBA(const engine::Color& color) {
  return Format("#{:02X}{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                ChannelByte(color.a));
}

// "#F80" loses its '#', leaving length 3 and one digit per channel: F gives 15 * 16 + 15 = 255, 8
// gives 136 and 0 gives 0, so the result is (1, 136/255, 0, 1).
bool TryParseHtmlString(std::string_view htmlString, engine::Color& color) {
  if (!htmlString.empty() && htmlString.front() == '#') htmlString.remove_prefix(1);
  const size_t length = htmlString.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return false;
  const size_t digits = length <= 4 ? 1 : 2;
  // The alpha entry keeps this 1 when the text has only three channels.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < length; ++i) {
    int high = HexDigit(htmlString[i * digits]);
    int low = digits == 2 ? HexDigit(htmlString[i * digits + 1]) : high;  // one digit stands for itself twice
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<float>(high * 16 + low) / kChannelMax;
  }
  // Assigned only after each digit has parsed, so a bad digit late in the text cannot leave a
  // half-written colour.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string TextColor(std::string_view text, std::string_view color) {
  const char* hash = color.find('#') == std::string_view::npos ? "#" : "";
  return Format("<color={}{}>{}</color>", hash, color, text);
}

std::string TextColor(std::string_view text, const engine::Color& color) {
  return Format("<color={}>{}</color>", ToHtmlStringRGBA(color), text);
}

std::string TextSize(std::string_view text, int size) { return Format("<size={}>{}</size>", size, text); }

std::string TextBold(std::string_view text) { return Format("<b>{}</b>", text); }

std::string TextItalic(std::string_view text) { return Format("<i>{}</i>", text); }

}  // namespace Orvane::C
