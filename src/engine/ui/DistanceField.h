#pragma once
// Signed distances from anti-aliased coverage, for the glyph atlas: an exact
// Euclidean distance transform in two passes, seeded with the coverage of the
// edge pixels so the edge keeps its sub-pixel place. Far faster than
// rasterising distances from the outline.

#include <cstdint>
#include <vector>

namespace engine {

struct DistanceImage {
  int width = 0, height = 0;    // the coverage's size plus `spread` on every side
  std::vector<uint8_t> values;  // rows from the top; 128 on the edge, higher inside
};

// `coverage` holds rows from the top, `pitch` bytes apart; distances reach `spread` pixels.
DistanceImage DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace engine
