#pragma once
// Plays a controller's states on the nodes below its own: the game sets
// parameters, transitions cross-fade between states, and events call back.
// The controller's paths are resolved once, on first use; a frame then only tests
// transitions, evaluates curves and sets local values, and a pose that stays as it
// was is not set again. An animator whose clip has ended, with no fade under way and
// no transition out of its state, rests off the frame's list until it is told to play
// or a parameter is set: a shop holds thousands of folded goods that never move.

#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationRig.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayback.h"

namespace engine {

class Animator : public Animated {
 public:
  Ref<AnimatorController> controller;
  // Off: curves of this node's own position and rotation are left out, since
  // something else (navigation) moves the node; only the nodes below it are animated.
  bool applyRootMotion = false;
  float speed = 1;  // multiplies every state's speed and every cross-fade

  // Parameters, by name and of the declared type: an unknown name throws
  // KeyNotFoundError, another type ArgumentError.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name);
  bool GetBool(std::string_view name);

  // Jumps to a state at a normalised time; an unknown state throws ArgumentError.
  void Play(std::string_view state, float normalizedTime = 0);
  // Blends from what is shown now to a state over `seconds`; no transition interrupts it.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

  // Before the first frame or Play, and without a controller: empty.
  std::string_view CurrentStateName() const;
  // Of the current state (the one faded from, during a transition): 1 per pass.
  float NormalizedTime() const;
  bool IsInTransition() const { return fade_.active; }
  // Off the frame's list until something asks it to move again.
  bool IsResting() const { return resting_; }

 protected:
  void Advance(float seconds) override;
  void Enabled() override;
  void Disabled() override;

 private:
  struct Playing {
    int state = -1;
    ClipPlayback playback;
  };
  struct Fade {
    bool active = false;
    bool fromSnapshot = false;  // from a pose held when a fade was interrupted
    int transition = -1;        // -1: a CrossFade call
    float elapsed = 0;
    float duration = 0;
  };

  bool EnsureBound();
  void Bind(const AnimatorController& source);
  size_t Parameter(std::string_view name, ParameterType type);
  int RequireState(std::string_view name);
  void Enter(int state, float normalizedTime);
  void StartFade(int state, float seconds, float normalizedTime, int transition);
  int ReadyTransition() const;
  void Step(Playing& playing, float seconds);
  bool SamplePose();
  bool CanRest() const;
  void Rest();
  // Back on the frame's list, with the clip's clock moved on by the time it rested.
  void Wake();
  double Clock() const;

  // Runtime state, never copied with the component: a clone binds to its own nodes.
  bool bound_ = false;
  ObjectId boundController_;
  AnimatorGraph graph_;
  AnimationRig rig_;
  std::vector<float> values_;
  Playing current_, next_;
  Fade fade_;
  Pose output_, scratch_, snapshot_;
  uint32_t starts_ = 0;  // grows with each state entered or fade begun
  bool resting_ = false;
  double restedAt_ = 0;  // on the animator's clock
  struct Shown {
    uint32_t starts = 0;
    int current = -1, next = -1;
    float currentTime = 0, nextTime = 0, weight = 0;
    bool operator==(const Shown&) const = default;
  } shown_;  // what the last written pose showed, so that a still pose is not written again

  ENGINE_CLASS(Animator, Animated, (controller, applyRootMotion, speed), (), ())
};

}  // namespace engine
