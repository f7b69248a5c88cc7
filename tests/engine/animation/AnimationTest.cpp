/*
 * Plays clips on the fixture's jointed figure through the Animation component, and loads a clip
 * and a controller from JSON to play them through an Animator. The tests attach the player in a
 * setup callback, start it, advance the world in quarter-second frames with Run and then read a
 * joint's local transform. Run counts in whole frames, so the expected poses follow from the clock
 * by simple arithmetic.
 */
#include "AnimationFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"

namespace engine {
namespace {

class AnimationTest : public AnimationFixture {
 protected:
  // Lifts the forearm from 0 to 1 over a second.
  AnimationClip& Lift() {
    // The path starts below the node that carries the player, so it leaves out "Figure". The value
    // equals the clip time in seconds, which lets the tests read the playback clock off the
    // forearm's y.
    return Clip("Lift").SetCurve("Arm.L/Forearm", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 1));
  }
  static Transform& Forearm(Node& figure) { return figure.Child(0).Child(0).GetTransform(); }
};

TEST_F(AnimationTest, ClipMovesAChildByPathAndPlaysBackInReverse) {
  Node& figure = Figure();
  auto& animation = figure.AddComponent<Animation>([&](Animation& a) { a.clips = {&Lift()}; });
  animation.Play("Lift");
  Run(0.5f);
  EXPECT_FLOAT_EQ(Forearm(figure).LocalPosition().y, 0.5f);
  EXPECT_TRUE(animation.IsPlaying());
  Run(0.5f);
  EXPECT_FLOAT_EQ(Forearm(figure).LocalPosition().y, 1);
  EXPECT_FALSE(animation.IsPlaying());

  // The ended clip starts again from its end: 1 - 0.75 leaves 0.25.
  animation.reverse = true;
  animation.Play("Lift");
  Run(0.75f);
  EXPECT_FLOAT_EQ(Forearm(figure).LocalPosition().y, 0.25f);
  animation.reverse = false;
  // The clip is still under way here, so Play keeps its position and only the direction changes:
  // 0.25 + 0.25 = 0.5. A restart from 0 would show 0.25.
  animation.Play("Lift");  // turns back from where it is
  Run(kFrame);
  EXPECT_FLOAT_EQ(Forearm(figure).LocalPosition().y, 0.5f);
  EXPECT_THROW(animation.Play("Drop"), ArgumentError);
}

TEST_F(AnimationTest, UnscaledAnimationMovesWhileTheGameIsPaused) {
  // Both figures share one clip, so the playback position must belong to the component and not to
  // the clip.
  AnimationClip& lift = Lift();
  Node& scaled = Figure();
  Node& unscaled = Figure();
  for (Node* figure : {&scaled, &unscaled}) {
    auto& animation = figure->AddComponent<Animation>([&](Animation& a) {
      a.clips = {&lift};
      a.updateMode = figure == &unscaled ? AnimationUpdateMode::UnscaledTime : AnimationUpdateMode::Normal;
    });
    animation.Play("Lift");
  }
  // Frames still pass 0.25 s each, but scaled time now gains 0.25 * 0 = 0, while unscaled time
  // reaches 0.5 after two frames.
  world.GetTime().timeScale = 0;
  Run(0.5f);
  EXPECT_FLOAT_EQ(Forearm(scaled).LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(Forearm(unscaled).LocalPosition().y, 0.5f);
}

TEST_F(AnimationTest, ClipAndControllerLoadFromJson) {
  // The keys stand out of time order on purpose. With both tangents at 90 degrees per second the
  // curve is a straight line from 0 to 90.
  const char* text = R"({"assets": [
    {"type": "AnimationClip", "name": "Wave",
     "curves": [{"path": "Arm.L", "property": "RotationZ",
                 "curve": {"keys": [{"time": 1, "value": 90, "inTangent": 90},
                                    {"time": 0, "value": 0, "outTangent": 90}]}}],
     "events": [{"time": 0.5, "function": "Step"}]},
    {"type": "AnimatorController", "name": "Greeter",
     "parameters": [{"name": "Wave", "type": "Trigger"}],
     "states": [{"name": "Idle"}, {"name": "Wave", "clip": "Wave"}],
     "transitions": [{"from": "Idle", "to": "Wave", "duration": 0,
                      "conditions": [{"mode": "If", "parameter": "Wave"}]}]}]})";
  AssetStore store;
  std::vector<std::string> problems;
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(store.LoadDocument(Json::Parse(text), "greeter.json", false, problems)) << problems.front();
  EXPECT_FLOAT_EQ(store.Find<AnimationClip>("Wave")->Length(), 1) << "a clip lasts as long as its curves";

  Node& figure = Figure();
  auto& counter = figure.AddComponent<StepCounter>();
  auto& animator =
      figure.AddComponent<Animator>([&](Animator& a) { a.controller = store.Find<AnimatorController>("Greeter"); });
  // The trigger is set before the first frame and the transition takes no time, so all three
  // frames count for Wave: 0.75 * 90 = 67.5 degrees, with the event at 0.5 passed once.
  animator.SetTrigger("Wave");
  Run(0.75f);
  EXPECT_EQ(animator.CurrentStateName(), "Wave");
  EXPECT_NEAR(Arm(figure).LocalEulerAngles().z, 67.5f, 1e-3f);
  EXPECT_EQ(counter.steps, 1);

  const char* bad = R"({"assets": [{"type": "AnimationClip", "name": "Spin",
                                    "curves": [{"path": "", "property": "Spin"}]}]})";
  // The message names the place by asset name, curve index and field. The list is shared with the
  // first load, hence back() for the newest problem.
  EXPECT_FALSE(store.LoadDocument(Json::Parse(bad), "spin.json", false, problems));
  EXPECT_EQ(problems.back(), "spin.json: assets.Spin.curves.0.property: no value named \"Spin\"");
}

}  // namespace
}  // namespace engine
