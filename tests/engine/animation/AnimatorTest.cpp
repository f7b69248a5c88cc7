/*
 * Drives Animator state machines frame by frame and checks which state is current, how far it has
 * played and the pose it gives the arm. Controllers are built in code, mostly from states that
 * hold one fixed pose, so a blend between two states shows as a plain number on the arm.
 * Parameters and direct calls such as Play or CrossFade change the state, and Run lets the change
 * take effect. Further tests cover resting, events, cloned figures and misnamed states.
 */
#include "AnimationFixture.h"
#include "engine/animation/Animator.h"

namespace engine {
namespace {

class AnimatorTest : public AnimationFixture {
 protected:
  // The animator is given the controller's address, so the controller has to outlive its use.
  // Those made with Make are owned by the fixture and last for the whole test.
  Animator& Animate(Node& figure, AnimatorController& controller) {
    return figure.AddComponent<Animator>([&](Animator& a) { a.controller = &controller; });
  }
  // A state that holds the arm at x and turned by yaw.
  AnimatorState& Hold(AnimatorController& controller, const std::string& name, float x, float yaw = 0) {
    // The curves are flat and the clip loops, so the pose is the same at whatever time it is
    // sampled. A yaw of 0 is written too, which gives a fade a rotation to blend from.
    AnimationClip& clip = Clip(name, true)
                              .SetCurve("Arm.L", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, x))
                              .SetCurve("Arm.L", AnimatedProperty::RotationY, AnimationCurve::Constant(0, 1, yaw));
    return controller.AddState(name, &clip);
  }
};

TEST_F(AnimatorTest, TriggerGoesFromIdleToWaveAndBackByExitTime) {
  auto& controller = Make<AnimatorController>("Greeter");
  controller.AddParameter("Wave", ParameterType::Trigger);
  // No default state is named in this test, so the animator begins in the state added first.
  Hold(controller, "Idle", 0);
  controller.AddState(
      "Wave", &Clip("Wave").SetCurve("Arm.L", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90)));
  controller.AddTransition("Idle", "Wave").When("Wave").FadeOver(0);
  // Exit time counts in lengths of the clip: 1 is the end of one full pass, here one second.
  controller.AddTransition("Wave", "Idle").AfterExitTime(1).FadeOver(0);
  Node& figure = Figure();
  Animator& animator = Animate(figure, controller);

  Run(kFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.SetTrigger("Wave");
  // With no fade, the frame that takes the transition also advances the new state: 0.25 of the
  // clip and 0.25 * 90 = 22.5 degrees.
  Run(kFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
  EXPECT_NEAR(Arm(figure).LocalEulerAngles().z, 22.5f, 1e-3f);
  // Three more frames bring the clock to exactly 1. The transition is taken only in the frame that
  // goes beyond it.
  Run(0.75f);
  EXPECT_EQ(animator.CurrentStateName(), "Wave") << "at its exit time, not yet past it";
  Run(kFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // Four frames are enough to expose a trigger that was still set: the animator would be back in
  // Wave, at the end of its first pass.
  Run(1);
  EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the trigger was used up";
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, CrossFadeBlendsHalfwayAtHalfTheDuration) {
  auto& controller = Make<AnimatorController>("Mover");
  Hold(controller, "A", 0, 0);
  Hold(controller, "B", 2, 90);
  Node& figure = Figure();
  Animator& animator = Animate(figure, controller);

  // The fade lasts one second. Until it is complete the state being left counts as the current
  // one.
  animator.CrossFade("B", 1);
  Run(0.5f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentStateName(), "A");
  // Halfway from 0 to 2 is 1, and halfway from 0 to 90 degrees is 45.
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 1);
  EXPECT_NEAR(Arm(figure).LocalEulerAngles().y, 45, 1e-3f);
  Run(0.5f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentStateName(), "B");
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 2);
}

// Idle is at 0, Walk at 4 and Shrug at -4, so the arm's x tells which poses went into a blend.
TEST_F(AnimatorTest, HigherTransitionInterruptsAFadeFromThePoseShown) {
  auto& controller = Make<AnimatorController>("Shopper");
  controller.AddParameter("Speed", ParameterType::Float);
  controller.AddParameter("Expensive", ParameterType::Trigger);
  Hold(controller, "Idle", 0);
  Hold(controller, "Walk", 4);
  Hold(controller, "Shrug", -4);
  controller.AddAnyStateTransition("Shrug").When("Expensive").FadeOver(1);
  controller.AddTransition("Idle", "Walk").WhenAbove("Speed", 0.5f).FadeOver(1);
  Node& figure = Figure();
  Animator& animator = Animate(figure, controller);

  animator.SetFloat("Speed", 1);
  // Speed 1 is above 0.5, so the one-second fade to Walk starts in the first frame and is half
  // done after two: x is 2.
  Run(0.5f);
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 2);
  animator.SetTrigger("Expensive");
  // The new fade starts from the blended pose: 2 + (-4 - 2) * 0.25 = 0.5. Starting from Walk's own
  // pose would give 2, and from Idle's -1.
  Run(kFrame);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 0.5f) << "a quarter of the way from 2 to -4";
  // Speed is still 1, but the transition to Walk leaves from Idle only, so it cannot take the arm
  // out of Shrug.
  Run(0.75f);
  EXPECT_EQ(animator.CurrentStateName(), "Shrug");
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, -4);
}

// Goods on a shelf each carry an animator that has long finished: it rests off the frame's
// list, and waking it (a play, a parameter) picks up with the clock where it would have been.
TEST_F(AnimatorTest, AnEndedClipRestsUntilToldToPlayAndKeepsItsClock) {
  auto& controller = Make<AnimatorController>("Folder");
  controller.AddParameter("Speed", ParameterType::Float);
  // Both clips last half a second and do not loop, so each has ended after two frames. Neither
  // state has a transition out, which is what allows the animator to rest.
  controller.AddState(
      "Fold", &Clip("Fold").SetCurve("Arm.L", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 0.5f, 1)));
  controller.AddState(
      "Open", &Clip("Open").SetCurve("Arm.L", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 1, 0.5f, 3)));
  controller.defaultState = "Fold";
  Node& figure = Figure();
  Animator& animator = Animate(figure, controller);

  Run(0.25f);
  EXPECT_FALSE(animator.IsResting()) << "still playing";
  Run(0.25f);
  EXPECT_TRUE(animator.IsResting());
  Run(1);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1) << "a resting clock is caught up only when it wakes";
  // No transition reads Speed, yet setting it wakes the animator. The clock then takes in the
  // second spent resting: (0.5 + 1) / 0.5 = 3 clip lengths.
  animator.SetFloat("Speed", 1);
  EXPECT_FALSE(animator.IsResting());
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 3);
  Run(0.25f);
  EXPECT_TRUE(animator.IsResting());

  animator.Play("Open");
  // Halfway through Open the arm is at 1 + (3 - 1) * 0.5 = 2.
  Run(0.25f);
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 2) << "a woken animator plays on the next frame";
  Run(0.25f);
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 3);
  EXPECT_TRUE(animator.IsResting());

  // Switching the node off and on wakes the animator but keeps its state and clock. If Open began
  // anew, it would still be playing after the one frame below, and a reset would show Fold.
  figure.SetActive(false);
  figure.SetActive(true);
  EXPECT_FALSE(animator.IsResting());
  Run(0.25f);
  EXPECT_EQ(animator.CurrentStateName(), "Open");
  EXPECT_TRUE(animator.IsResting());
}

TEST_F(AnimatorTest, AStateThatATransitionCanLeaveNeverRests) {
  auto& controller = Make<AnimatorController>("Waver");
  controller.AddParameter("Wave", ParameterType::Trigger);
  // The clip lasts a quarter of a second, so it is long over after the second run below. Only the
  // transition out of Still keeps the animator awake, because its condition has to be looked at in
  // later frames.
  controller.AddState(
      "Still", &Clip("Still").SetCurve("Arm.L", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 0.25f, 0)));
  Hold(controller, "Wave", 1);
  controller.AddTransition("Still", "Wave").When("Wave").FadeOver(0);
  controller.defaultState = "Still";
  Node& figure = Figure();
  Animator& animator = Animate(figure, controller);

  Run(1);
  EXPECT_FALSE(animator.IsResting());
  animator.SetTrigger("Wave");
  Run(kFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 1);
}

TEST_F(AnimatorTest, EventCallsItsMethodOncePerLoop) {
  auto& controller = Make<AnimatorController>("Walker");
  AnimationClip& walk = Clip("Walk", true);
  // A clip without curves has no keys to take a length from, so it is set by hand.
  walk.length = 1;
  walk.AddEvent(0.5f, "Step");
  controller.AddState("Walk", &walk);
  Node& figure = Figure();
  auto& counter = figure.AddComponent<StepCounter>();
  Animate(figure, controller);

  // The event comes up at 0.5, 1.5 and 2.5 s. Those times fall exactly on frame ends, so this also
  // checks that an event on the border of two frames is not called twice.
  Run(3);
  EXPECT_EQ(counter.steps, 3);
}

TEST_F(AnimatorTest, CloneAnimatesItsOwnChildren) {
  auto& controller = Make<AnimatorController>("Raiser");
  Hold(controller, "Raised", 3);
  Node& figure = Figure();
  Animator& original = Animate(figure, controller);
  // The original animates before it is copied, so the copy must not go on using joints the
  // original has already found.
  Run(kFrame);

  Node& copy = world.Instantiate(figure);
  // Only the copy may write from here on. With both arms put back to 0, a copy bound to the wrong
  // figure would move the original's arm to 3 and leave its own at 0.
  original.SetEnabled(false);
  Arm(figure).SetLocalPosition(Vec3(0));
  Arm(copy).SetLocalPosition(Vec3(0));
  Run(kFrame);
  EXPECT_FLOAT_EQ(Arm(copy).LocalPosition().x, 3);
  EXPECT_FLOAT_EQ(Arm(figure).LocalPosition().x, 0);
}

TEST_F(AnimatorTest, MisnamedStatesAndParametersThrow) {
  auto& controller = Make<AnimatorController>("Named");
  controller.AddParameter("Speed", ParameterType::Float);
  Hold(controller, "Idle", 0);
  Animator& animator = Animate(Figure(), controller);
  // An unknown parameter and a known one of another type raise different errors.
  EXPECT_THROW(animator.SetFloat("Sped", 1), KeyNotFoundError);
  EXPECT_THROW(animator.SetBool("Speed", true), ArgumentError);
  EXPECT_THROW(animator.Play("Run"), ArgumentError);

  auto& broken = Make<AnimatorController>("Broken");
  Hold(broken, "Idle", 0);
  // Adding a transition to a state that does not exist is accepted here. The error comes when an
  // animator uses the controller, even for Idle, which does exist.
  broken.AddTransition("Idle", "Run");
  Animator& lost = Animate(Figure(), broken);
  EXPECT_THROW(lost.Play("Idle"), DataError);
  // The fixture's TearDown compares the count of logged errors, so an error logged in this frame
  // would fail the test.
  Run(kFrame);  // and it stays still, without an error each frame
}

}  // namespace
}  // namespace engine
