#pragma once
// The shop's colours, in sRGB as picked: the palette of the look and the shades of
// the street around it.

#include "engine/core/Math.h"

namespace content::shop::palette {

using engine::Color;

inline constexpr Color kWall = Color::Hex(0xF4EEE4);  // warm off-white
inline constexpr Color kOak = Color::Hex(0xD2A877);
inline constexpr Color kTeal = Color::Hex(0x1F6F6B);
inline constexpr Color kCoral = Color::Hex(0xEE7B5B);
inline constexpr Color kCharcoal = Color::Hex(0x33383D);

inline constexpr Color kOakSeam = Color::Hex(0xA07A52);
inline constexpr Color kOakDark = Color::Hex(0xB48A5C);
inline constexpr Color kCeiling = Color::Hex(0xFBF8F3);
inline constexpr Color kTealDark = Color::Hex(0x185854);
inline constexpr Color kCoralPale = Color::Hex(0xF6B9A3);
inline constexpr Color kCream = Color::Hex(0xFAF6EE);
inline constexpr Color kMirror = Color::Hex(0xC9D6DC);
inline constexpr Color kGlass = Color::Hex(0xCFE6F0, 0.2f);

inline constexpr Color kPaving = Color::Hex(0xADA89E);
inline constexpr Color kPavingJoint = Color::Hex(0x97928A);
inline constexpr Color kKerb = Color::Hex(0xB8B4AC);
inline constexpr Color kAsphalt = Color::Hex(0x5A5D63);
inline constexpr Color kRoadPaint = Color::Hex(0xEDEAE2);
inline constexpr Color kLawn = Color::Hex(0x86AE5E);
inline constexpr Color kLeaves = Color::Hex(0x5E9A55);
inline constexpr Color kLeavesLight = Color::Hex(0x7DB35F);
inline constexpr Color kBark = Color::Hex(0x6B4A32);
inline constexpr Color kBrick = Color::Hex(0xB86B52);
inline constexpr Color kTile = Color::Hex(0xE9ECEA);
inline constexpr Color kRearRender = Color::Hex(0xE6DCCB);  // the render on the backs of buildings
inline constexpr Color kShopWindow = Color::Hex(0x4A5A6A);  // a neighbour's shop window by day
inline constexpr Color kWindowPane = Color::Hex(0x5A6E84);  // an upper window by day

// The emission of lamps and lit windows.
inline constexpr Color kLampGlow = Color::Hex(0xFFF1DA);
inline constexpr Color kWindowGlow = Color::Hex(0xFFC98A);
inline constexpr Color kShopWindowGlow = Color::Hex(0xC99463);
inline constexpr Color kStreetLampGlow = Color::Hex(0xFFE2B0);
inline constexpr Color kSignGlow = Color::Hex(0x8A8F96);

}  // namespace content::shop::palette
