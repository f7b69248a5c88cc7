/*
 * Checks curves by their values: how each factory shapes the stretch between keys, what each wrap
 * mode does outside them, and how a curve fares as a component field that is read from JSON and
 * cloned.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A component with a curve among its authored fields.
class Bob : public Component {
 public:
  AnimationCurve jump;
  ENGINE_CLASS(Bob, Component, (jump), (), ())
};

TEST(AnimationCurveTest, PassesThroughItsKeysWithSmoothTangentsBetween) {
  AnimationCurve smooth = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 4}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 4);
  // Flat at the first key, slope 2 (between the neighbours) at the middle one.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.25f);
  // The middle slope is (4 - 0) / (2 - 0) = 2. With slopes 0 and 2 at its ends, the cubic halfway
  // along the first stretch gives 1/2 - 2/8 = 0.25.
  EXPECT_FLOAT_EQ(smooth.keys[1].outTangent, 2);

  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
  // A step holds its key's value right up to the next key and changes exactly on it.
  AnimationCurve steps = AnimationCurve::Steps({{0, 1}, {1, 5}});
  EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(steps.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurveTest, WrapsOutsideItsKeys) {
  struct Case {
    WrapMode mode;
    float time, value;
  };
  // The curve's value equals its time from 0 to 1, so each expected value is the wrapped time
  // itself: PingPong turns 1.25 back to 0.75, Loop takes -0.25 to 0.75.
  const Case cases[] = {
      {WrapMode::Clamp, 1.5f, 1},      {WrapMode::Clamp, -1, 0},           {WrapMode::Loop, 1.25f, 0.25f},
      {WrapMode::Loop, -0.25f, 0.75f}, {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, -0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1).Wrap(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << static_cast<int>(c.mode) << " at " << c.time;
  }
}

TEST(AnimationCurveTest, IsAComponentFieldReadFromJsonInAnyKeyOrderAndCloned) {
  World world;
  Node& node = Node::Create("view");
  Bob& bob = node.AddComponent<Bob>();
  JsonContext context;
  context.file = "curve.json";
  field::ReadMembers(bob, Json::Parse(R"({"jump": {"keys": [{"time": 1, "value": 2, "inTangent": 2},
                                                      {"time": 0, "value": 0, "outTangent": 2}],
                                            "postWrapMode": "Loop"}})"),
                     context);
  EXPECT_TRUE(context.errors.empty());
  // Read from the clone, so both the parsing and the copying must keep the curve. Put in time
  // order, the keys make a line of slope 2, giving 1 at 0.5; 1.5 loops back to 0.5.
  const AnimationCurve& curve = world.Instantiate(node).GetComponent<Bob>()->jump;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1) << "loops after its last key";

  // The context is reused and had no errors before, so the one found must come from this read.
  field::ReadMembers(bob, Json::Parse(R"({"jump": {"preWrapMode": "Bounce"}})"), context);
  ASSERT_EQ(context.errors.size(), 1u);
  EXPECT_EQ(context.errors[0], "curve.json: jump.preWrapMode: no value named \"Bounce\"");
}

}  // namespace
}  // namespace engine
