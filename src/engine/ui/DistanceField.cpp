/*
 * Turns a glyph's coverage into one byte of signed edge distance per pixel. DistanceField seeds
 * two grids, one zero inside the shape and one zero outside; Transform2D spreads each through its
 * columns and then its rows, and the difference of the two roots gives the sign. Distances stay
 * squared until then, because the column results feed the row pass as parabola heights.
 */
#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {
constexpr float kFar = 1e20f;

// Squared distances along one row or column, in place (Felzenszwalb and Huttenlocher).
class Transform1D {
 public:
  explicit Transform1D(int length) : f_(size_t(length)), z_(size_t(length) + 1), v_(size_t(length)) {}

  void Run(float* grid, int stride, int length) {
    // The samples are copied first, since the results overwrite grid while f_ is still being read.
    for (int q = 0; q < length; ++q) f_[size_t(q)] = grid[static_cast<std::ptrdiff_t>(q) * stride];
    int k = 0;
    v_[0] = 0;
    // This is the floor of the pop loop: a crossing divides by at least 2, so it stays near -5e19
    // or above and k never drops below 0.
    z_[0] = -kFar;
    z_[1] = kFar;
    for (int q = 1; q < length; ++q) {
      float s = Intersection(q, v_[size_t(k)]);
      while (s <= z_[size_t(k)]) s = Intersection(q, v_[size_t(--k)]);
      ++k;
      // From z_[k] to z_[k + 1] the parabola rooted at v_[k] is the lowest so far.
      v_[size_t(k)] = q;
      z_[size_t(k)] = s;
      z_[size_t(k) + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < length; ++q) {
      while (z_[size_t(k) + 1] < static_cast<float>(q)) ++k;
      int r = v_[size_t(k)];
      grid[static_cast<std::ptrdiff_t>(q) * stride] = f_[size_t(r)] + static_cast<float>((q - r) * (q - r));
    }
  }

 private:
  // Where the parabolas rooted at q and p cross.
  float Intersection(int q, int p) const {
    float fq = f_[size_t(q)] + static_cast<float>(q * q), fp = f_[size_t(p)] + static_cast<float>(p * p);
    return (fq - fp) / static_cast<float>(2 * (q - p));
  }
  std::vector<float> f_, z_;
  std::vector<int> v_;
};

void Transform2D(std::vector<float>& grid, int width, int height) {
  Transform1D columns(height), rows(width);
  for (int x = 0; x < width; ++x) columns.Run(grid.data() + x, width, height);
  for (int y = 0; y < height; ++y) rows.Run(grid.data() + static_cast<std::ptrdiff_t>(y) * width, 1, width);
}
}  // namespace

DistanceImage DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread) {
  DistanceImage out{width + 2 * spread, height + 2 * spread, {}};
  size_t count = size_t(out.width) * size_t(out.height);
  // Squared distances to the nearest pixel outside the glyph, and to the nearest inside.
  std::vector<float> outer(count, kFar), inner(count, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float a = static_cast<float>(coverage[static_cast<std::ptrdiff_t>(y) * pitch + x]) / 255.0f;
      size_t i = size_t(y + spread) * size_t(out.width) + size_t(x + spread);
      float d = 0.5f - a;  // an edge pixel's offset from the edge, from its coverage
      // Coverage 0.75 lies a quarter pixel inside: outer is 0, inner 0.0625, and the distance
      // -0.25.
      outer[i] = a >= 1 ? 0 : a <= 0 ? kFar : (d > 0 ? d * d : 0);
      inner[i] = a >= 1 ? kFar : a <= 0 ? 0 : (d < 0 ? d * d : 0);
    }
  Transform2D(outer, out.width, out.height);
  Transform2D(inner, out.width, out.height);
  out.values.resize(count);
  for (size_t i = 0; i < count; ++i) {
    float distance = std::sqrt(outer[i]) - std::sqrt(inner[i]);  // positive outside
    float value = 0.5f - distance / (2.0f * static_cast<float>(spread));
    // With a spread of 8, a pixel 4 outside gives 0.25 and is stored as 64; 8 or more inside gives
    // 255.
    out.values[i] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  }
  return out;
}

}  // namespace engine
