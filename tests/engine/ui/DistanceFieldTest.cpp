#include <gtest/gtest.h>

#include "engine/ui/DistanceField.h"

namespace engine {
namespace {

// A 10x10 square, fully covered, with a half-covered column on its right edge.
TEST(DistanceFieldTest, EdgesSitAtTheMiddleValueInsideHighOutsideLow) {
  constexpr int kSize = 12, kSpread = 4;
  std::vector<uint8_t> coverage(kSize * kSize, 0);
  for (int y = 1; y < 11; ++y) {
    for (int x = 1; x < 10; ++x) coverage[y * kSize + x] = 255;
    coverage[y * kSize + 10] = 128;
  }
  DistanceImage field = DistanceField(coverage.data(), kSize, kSize, kSize, kSpread);
  ASSERT_EQ(field.width, kSize + 2 * kSpread);
  ASSERT_EQ(field.height, kSize + 2 * kSpread);
  auto at = [&](int x, int y) { return static_cast<int>(field.values[(y + kSpread) * field.width + x + kSpread]); };
  EXPECT_NEAR(at(10, 5), 128, 2) << "a half-covered pixel lies on the edge";
  EXPECT_GT(at(5, 5), 200) << "deep inside";
  EXPECT_LT(at(-3, 5), 20) << "far outside";
  // One pixel in from the left edge is as far inside as one pixel out is outside.
  EXPECT_NEAR(at(1, 5) - 128, 128 - at(0, 5), 4);
  EXPECT_LT(at(0, 5), at(1, 5));
}

}  // namespace
}  // namespace engine
