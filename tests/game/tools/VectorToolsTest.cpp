/*
 * Runs the small value holders and the vector helpers on hand-worked numbers. The holders keep
 * state between calls, so the order of calls in each test is part of what is expected.
 */
#include <gtest/gtest.h>

#include "game/tools/ValueHolders.h"
#include "game/tools/VectorTools.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

TEST(ValueHolders, AverageFollowAndPingPongStepAsDocumented) {
  // The window holds three values and averages only those put so far: 3, then (3 + 6) / 2 = 4.5,
  // then 6, then (6 + 9 + 12) / 3 = 9 once the 3 has dropped out.
  floatAverage average(3);
  std::vector<float> got;
  for (float v : {3.f, 6.f, 9.f, 12.f}) got.push_back(average.Put(v));
  EXPECT_EQ(got, (std::vector<float>{3, 4.5f, 6, 9}));

  floatFollow follow;
  // Each call moves at most 0.3 towards 1; the last step is cut to 0.1 so that it does not
  // overshoot.
  for (float expected : {0.3f, 0.6f, 0.9f, 1.0f}) EXPECT_NEAR(follow.Update(1, 0.3f), expected, 1e-6f);

  floatPingPong pingPong;
  pingPong.range(1);
  std::vector<float> swing;
  for (int i = 0; i < 7; ++i) swing.push_back(pingPong.Update(0.6f));
  // A step past the edge stops on it and turns round, and the excess is dropped: 0.6 + 0.6 gives
  // 1, not 0.8.
  std::vector<float> expected{0.6f, 1, 0.4f, -0.2f, -0.8f, -1, -0.4f};
  for (size_t i = 0; i < swing.size(); ++i) EXPECT_NEAR(swing[i], expected[i], 1e-5f) << i;
}

TEST(ValueHolders, BeforeNowReportsAChangeOnceAndRandomBoxRepeats) {
  floatBeforeNow pair;
  pair.now(2);
  // Putting the same value again does not cancel the change still to be reported; reading it with
  // isChanged does.
  pair.now(2);
  EXPECT_TRUE(pair.isChanged());
  EXPECT_FALSE(pair.isChanged());
  EXPECT_EQ(pair.before, 2);

  floatRandomBox box(0, 1, 2);
  float a = box.random(), b = box.random();
  EXPECT_EQ(box.random(), a);
  EXPECT_EQ(box.random(), b);
}

TEST(VectorTools, GeometryAndTheFiniteRandom) {
  Vec2 crossing{0};
  EXPECT_TRUE(Vector2Tool::Intersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, crossing));
  EXPECT_EQ(crossing, Vec2(1, 1));
  Vec2 untouched{7, 7};
  // Parallel segments do not meet, and the output is left as the caller had it.
  EXPECT_FALSE(Vector2Tool::Intersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, untouched));
  EXPECT_EQ(untouched, Vec2(7, 7));
  // Angles above 180 lose a full turn: 270 - 360 = -90 and 181 - 360 = -179.
  EXPECT_EQ(Vector3Tool::To180Angle({270, 90, 181}), Vec3(-90, 90, -179));
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(engine::mathf::IsFinite(Vector3Tool::random()));
}

}  // namespace
}  // namespace game
