#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "content/PeopleBody.h"
#include "engine/animation/AnimatorController.h"

// The people's motions, built as curves on the shared skeleton, and the controller
// that plays them. Angles are Euler degrees: a positive x turn swings a hanging limb
// backwards, a positive z turn swings it towards +x.
namespace content::people {
namespace {
using namespace engine;
using Phase = std::function<float(float)>;  // a value by the phase of a cycle, 0 to 1

constexpr const char* kController = "PeopleMotion";
constexpr int kCycleKeys = 24;
// The walk: the share of a cycle that a foot stands on the floor, and how far the legs and arms swing.
constexpr float kStance = 0.6f;
constexpr float kLegSwing = 24;
constexpr float kArmSwing = 14;
// The speed below which a person stands, and above which they walk.
constexpr float kStandBelow = 0.1f, kWalkAbove = 0.15f;

// A looping curve through samples of f over one period, each key's slope taken from its neighbours.
AnimationCurve Cyclic(float period, const Phase& f) {
  std::vector<Keyframe> keys;
  const float step = 1.0f / kCycleKeys;
  for (int i = 0; i <= kCycleKeys; ++i) {
    float p = step * static_cast<float>(i);
    float slope = (f(std::fmod(p + step, 1.0f)) - f(std::fmod(p + 1 - step, 1.0f))) / (2 * step * period);
    keys.push_back({p * period, f(std::fmod(p, 1.0f)), slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve Keys(std::initializer_list<Vec2> points) { return AnimationCurve::Smooth(points); }

Phase Wave(float base, float amplitude, float shift = 0) {
  return [=](float p) { return base + amplitude * std::cos(2 * kPi * (p + shift)); };
}
// The same value half a cycle later: the other side's leg or arm.
Phase Later(Phase f) {
  return [f = std::move(f)](float p) { return f(std::fmod(p + 0.5f, 1.0f)); };
}

// ---- The walk -------------------------------------------------------------------

// The knee's bend by phase: nearly straight at the heel strike, bent most while the foot swings through.
float Knee(float p) {
  static const AnimationCurve knee =
      Keys({{0, 4}, {0.15f, 12}, {0.4f, 5}, {0.6f, 22}, {0.73f, 58}, {0.9f, 14}, {1, 4}});
  return knee.Evaluate(p);
}

// How far ahead of the hip, and how far below it, a leg turned so puts its ankle.
float AnkleAhead(float thigh, float knee) {
  return -(kThigh * std::sin(thigh * kDeg2Rad) + kShin * std::sin((thigh + knee) * kDeg2Rad));
}
float AnkleDrop(float thigh, float knee) {
  return kThigh * std::cos(thigh * kDeg2Rad) + kShin * std::cos((thigh + knee) * kDeg2Rad);
}

// Half a step: the ankle ahead of the hip at the heel strike; it is as far behind at the toe-off.
float Reach() { return AnkleAhead(-kLegSwing, Knee(0)); }

// The thigh by phase. While the foot stands the ankle goes back at an even pace, so that
// the foot stays where it stands as the body passes over it; then the leg swings through.
float Thigh(float p) {
  if (p > kStance) {
    float s = (p - kStance) / (1 - kStance);
    return kLegSwing - 2 * kLegSwing * (3 * s * s - 2 * s * s * s);
  }
  const float knee = Knee(p), wanted = Reach() * (1 - 2 * p / kStance), h = 0.01f;
  float thigh = -kLegSwing + 2 * kLegSwing * p / kStance;
  for (int i = 0; i < 6; ++i) {  // Newton's steps on the ankle's place
    float slope = (AnkleAhead(thigh + h, knee) - AnkleAhead(thigh - h, knee)) / (2 * h);
    thigh -= (AnkleAhead(thigh, knee) - wanted) / slope;
  }
  return thigh;
}

// The foot's pitch in the world: flat while it stands, the heel rising to push off, the toes
// pointing down as it leaves and lifting again to meet the floor.
float FootPitch(float p) {
  static const AnimationCurve pitch =
      Keys({{0, 0}, {0.45f, 0}, {0.6f, 18}, {0.7f, 25}, {0.85f, 2}, {0.95f, -8}, {1, 0}});
  return pitch.Evaluate(p);
}
float Ankle(float p) { return FootPitch(p) - Thigh(p) - Knee(p); }

// The hips ride as high as the longer leg lets them, so a standing foot neither sinks nor floats.
float HipHeight(float p) {
  float drop = std::max(AnkleDrop(Thigh(p), Knee(p)), AnkleDrop(Later(Thigh)(p), Later(Knee)(p)));
  return drop + kAnkle;
}

void Walk(AnimationClip& clip) {
  // The ankle goes back two half steps while the foot stands; at a playback speed of 1 the
  // figure, as shown, walks 1 m/s, so the walk plays at the speed walked and never slides.
  const float period = kSkinScale * 2 * Reach() / kStance;
  const std::pair<const char*, Phase> curves[] = {
      {bone::kLegL, Thigh},
      {bone::kLegR, Later(Thigh)},
      {bone::kShinL, Knee},
      {bone::kShinR, Later(Knee)},
      {bone::kFootL, Ankle},
      {bone::kFootR, Later(Ankle)},
      {bone::kArmL, Wave(0, kArmSwing)},
      {bone::kArmR, Wave(0, -kArmSwing)},
      {bone::kForearmL, Wave(-14, 6)},
      {bone::kForearmR, Wave(-14, -6)},
  };
  for (const auto& [path, f] : curves) clip.SetCurve(path, AnimatedProperty::RotationX, Cyclic(period, f));
  clip.SetCurve(bone::kHips, AnimatedProperty::PositionY, Cyclic(period, HipHeight))
      .SetCurve(bone::kHips, AnimatedProperty::RotationY, Cyclic(period, Wave(0, -5)))
      .SetCurve(bone::kSpine, AnimatedProperty::RotationY, Cyclic(period, Wave(0, 7)))
      .SetCurve(bone::kHead, AnimatedProperty::RotationY, Cyclic(period, Wave(0, -3)));
}

// ---- Standing motions ------------------------------------------------------------

// Breathing and a slow shift of weight.
void Idle(AnimationClip& clip) {
  constexpr float kPeriod = 4;
  clip.SetCurve(bone::kHips, AnimatedProperty::PositionY, Cyclic(kPeriod, Wave(kHipHeight - 0.004f, 0.004f)))
      .SetCurve(bone::kSpine, AnimatedProperty::RotationX, Cyclic(kPeriod, Wave(0, 1.2f)))
      .SetCurve(bone::kHead, AnimatedProperty::RotationY, Cyclic(kPeriod, Wave(0, 5, 0.25f)))
      .SetCurve(bone::kArmL, AnimatedProperty::RotationX, Cyclic(kPeriod, Wave(0, 2)))
      .SetCurve(bone::kArmR, AnimatedProperty::RotationX, Cyclic(kPeriod, Wave(0, -2)));
}

// The right hand reaches forward to a shelf, and holds there.
void ReachOut(AnimationClip& clip) {
  clip.SetCurve(bone::kArmR, AnimatedProperty::RotationX, Keys({{0, 0}, {0.5f, -78}}))
      .SetCurve(bone::kForearmR, AnimatedProperty::RotationX, Keys({{0, -10}, {0.5f, -22}}))
      .SetCurve(bone::kSpine, AnimatedProperty::RotationX, Keys({{0, 0}, {0.5f, 8}}))
      .SetCurve(bone::kHead, AnimatedProperty::RotationX, Keys({{0, 0}, {0.5f, 12}}));
}

// The right hand holds the payment out over the counter.
void HandOut(AnimationClip& clip) {
  clip.SetCurve(bone::kArmR, AnimatedProperty::RotationX, Keys({{0, 0}, {0.45f, -42}}))
      .SetCurve(bone::kForearmR, AnimatedProperty::RotationX, Keys({{0, -10}, {0.45f, -52}}))
      .SetCurve(bone::kHead, AnimatedProperty::RotationX, Keys({{0, 0}, {0.45f, 8}}));
}

// Shoulders up, forearms out, head tilted: "that much?"
void Shrug(AnimationClip& clip) {
  auto held = [](float rest, float peak) { return Keys({{0, rest}, {0.35f, peak}, {1.1f, peak}, {1.6f, rest}}); };
  for (auto [arm, forearm, side] :
       {std::tuple{bone::kArmL, bone::kForearmL, -1.0f}, {bone::kArmR, bone::kForearmR, 1.0f}}) {
    clip.SetCurve(arm, AnimatedProperty::PositionY, held(kShoulderRise, kShoulderRise + 0.035f))
        .SetCurve(arm, AnimatedProperty::RotationZ, held(side * kArmOut, side * 24))
        .SetCurve(arm, AnimatedProperty::RotationX, held(0, -12))
        .SetCurve(forearm, AnimatedProperty::RotationX, held(kElbow, -72));
  }
  clip.SetCurve(bone::kHead, AnimatedProperty::RotationZ, held(0, 9))
      .SetCurve(bone::kHead, AnimatedProperty::RotationX, held(0, -5))
      .SetCurve(bone::kSpine, AnimatedProperty::RotationX, held(0, -3));
}

// A look to one side and the other: the item that was wanted is gone.
void LookAround(AnimationClip& clip) {
  clip.SetCurve(bone::kHead, AnimatedProperty::RotationY,
                Keys({{0, 0}, {0.5f, 45}, {1.0f, 45}, {1.6f, -45}, {2.0f, -45}, {2.6f, 0}}))
      .SetCurve(bone::kSpine, AnimatedProperty::RotationY,
                Keys({{0, 0}, {0.5f, 15}, {1.0f, 15}, {1.6f, -15}, {2.0f, -15}, {2.6f, 0}}))
      .SetCurve(bone::kHead, AnimatedProperty::RotationX, Keys({{0, 0}, {0.5f, -6}, {2.0f, -6}, {2.6f, 0}}));
}

AnimationClip& Clip(const std::string& name, bool loop, const std::function<void(AnimationClip&)>& build) {
  auto& clip = assets::Store().Create<AnimationClip>(std::string(kController) + "/" + name);
  clip.loop = loop;
  build(clip);
  return clip;
}

AnimatorController& MakeController() {
  auto& c = assets::Store().Create<AnimatorController>(kController);
  c.AddParameter("Speed", ParameterType::Float);
  c.AddParameter("PickupMedium", ParameterType::Bool);
  c.AddParameter("HandMoney", ParameterType::Bool);
  c.AddParameter("Expensive", ParameterType::Trigger);
  c.AddParameter("Look", ParameterType::Trigger);
  c.AddState("Idle", &Clip("Idle", true, Idle));
  c.AddState("Walk", &Clip("Walk", true, Walk)).speedParameter = "Speed";
  c.AddState("Reach", &Clip("Reach", false, ReachOut));
  c.AddState("HandOut", &Clip("HandOut", false, HandOut));
  c.AddState("Shrug", &Clip("Shrug", false, Shrug));
  c.AddState("Look", &Clip("Look", false, LookAround));
  c.AddAnyStateTransition("Shrug").When("Expensive").FadeOver(0.2f);
  c.AddAnyStateTransition("Look").When("Look").FadeOver(0.25f);
  for (const char* done : {"Shrug", "Look"}) c.AddTransition(done, "Idle").AfterExitTime(1).FadeOver(0.3f);
  for (const char* from : {"Idle", "Walk"}) {
    c.AddTransition(from, "Reach").When("PickupMedium").FadeOver(0.2f);
    c.AddTransition(from, "HandOut").When("HandMoney").FadeOver(0.25f);
  }
  c.AddTransition("Reach", "Idle").WhenNot("PickupMedium").FadeOver(0.3f);
  c.AddTransition("HandOut", "Idle").WhenNot("HandMoney").FadeOver(0.3f);
  c.AddTransition("Idle", "Walk").WhenAbove("Speed", kWalkAbove).FadeOver(0.2f);
  c.AddTransition("Walk", "Idle").WhenBelow("Speed", kStandBelow).FadeOver(0.25f);
  return c;
}

}  // namespace

AnimatorController& PeopleController() {
  if (auto* made = assets::Find<AnimatorController>(kController)) return *made;
  return MakeController();
}

}  // namespace content::people
