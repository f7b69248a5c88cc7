#pragma once
// Colours as the shaders light them. Picked colours are sRGB; squaring is close
// to its curve and the shaders' final square root undoes it exactly, at a
// fraction of the cost of a power on a software rasteriser.

#include "engine/core/Math.h"

namespace engine::gl {

inline Vec4 LinearColor(const Color& c) { return {c.r * c.r, c.g * c.g, c.b * c.b, c.a}; }
inline Vec3 LinearRgb(const Color& c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

}  // namespace engine::gl
