#pragma once
// The colours the models are built in: the shop's palette (warm off-white, light
// oak, deep teal, coral, charcoal metal) and the few materials that recur.

#include "engine/core/Math.h"

namespace content::palette {

inline constexpr engine::Color kOffWhite = engine::Color::Hex(0xF4EEE4);
inline constexpr engine::Color kOak = engine::Color::Hex(0xD2A877);
inline constexpr engine::Color kDarkOak = engine::Color::Hex(0xA97C50);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x1F6F6B);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xEE7B5B);
inline constexpr engine::Color kCharcoal = engine::Color::Hex(0x33383D);
inline constexpr engine::Color kCream = engine::Color::Hex(0xF6F1E7);
inline constexpr engine::Color kBrass = engine::Color::Hex(0xC9A54C);
inline constexpr engine::Color kThread = engine::Color::Hex(0xD9A04A);
inline constexpr engine::Color kCardboard = engine::Color::Hex(0xC39262);
inline constexpr engine::Color kGum = engine::Color::Hex(0xC89B6D);
inline constexpr engine::Color kGlass = engine::Color::Hex(0xCFE6EA);

// Darker (below 1) or lighter (above 1), alpha kept.
constexpr engine::Color Shade(const engine::Color& c, float f) {
  auto channel = [f](float v) { return v * f > 1 ? 1.0f : v * f; };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}
// From a towards b by t.
constexpr engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace content::palette
