#pragma once
// Plane polygons for the mesh kit: winding, triangulation and insetting.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::polygon {

// Twice the signed area: positive when the points run counter-clockwise (x right, y up).
float SignedArea(std::span<const Vec2> points);
// Triangles of a simple polygon (convex or not) as index triples, each counter-clockwise; ear clipping.
std::vector<uint32_t> Triangulate(std::span<const Vec2> points);
// The polygon moved `distance` inwards along each corner's bisector (counter-clockwise input), the
// moves capped so sharp corners do not shoot out.
std::vector<Vec2> Inset(std::span<const Vec2> points, float distance);

}  // namespace engine::polygon
