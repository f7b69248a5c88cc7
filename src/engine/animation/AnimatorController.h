#pragma once
// The state machine an animator runs: parameters that the game sets, named
// states that each play a clip, and transitions between them on conditions.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };
BOOST_DESCRIBE_ENUM(ParameterType, Float, Int, Bool, Trigger)
ENGINE_ENUM_JSON_BY_NAME(ParameterType)

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0;  // a bool or trigger is set when not 0
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (name, type, defaultValue))

// If and IfNot test a bool or trigger; Greater and Less a float or int; Equals and NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
BOOST_DESCRIBE_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
ENGINE_ENUM_JSON_BY_NAME(ConditionMode)

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (mode, parameter, threshold))

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // none: the state holds the rest pose
  float speed = 1;
  std::string speedParameter;  // a float parameter that multiplies the speed; empty for none
  bool loop = false;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (name, clip, speed, speedParameter, loop))

// A way out of a state (or of any state, when `from` is empty) once every
// condition holds and, with an exit time, once the state has played that far.
// The first transition that may go, goes; triggers it tests are used up.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;      // normalised time of `from`; below 1 in a looping state, each loop
  float duration = 0.25f;  // seconds of cross-fade
  float offset = 0;        // normalised time at which `to` starts

  // Builders, each adding to what came before: a bool or trigger that is set (When) or
  // clear (WhenNot), a number above or below a threshold, an int equal to a value or not.
  AnimatorTransition& When(std::string parameter) { return Add(ConditionMode::If, std::move(parameter), 0); }
  AnimatorTransition& WhenNot(std::string parameter) { return Add(ConditionMode::IfNot, std::move(parameter), 0); }
  AnimatorTransition& WhenAbove(std::string parameter, float v) {
    return Add(ConditionMode::Greater, std::move(parameter), v);
  }
  AnimatorTransition& WhenBelow(std::string parameter, float v) {
    return Add(ConditionMode::Less, std::move(parameter), v);
  }
  AnimatorTransition& WhenEquals(std::string parameter, int v) {
    return Add(ConditionMode::Equals, std::move(parameter), static_cast<float>(v));
  }
  AnimatorTransition& WhenNotEquals(std::string parameter, int v) {
    return Add(ConditionMode::NotEqual, std::move(parameter), static_cast<float>(v));
  }
  // Goes only once `from` has played this far (and the conditions hold).
  AnimatorTransition& AfterExitTime(float normalizedTime);
  AnimatorTransition& FadeOver(float seconds);  // 0: at once
  AnimatorTransition& StartAt(float normalizedTime);

 private:
  AnimatorTransition& Add(ConditionMode mode, std::string parameter, float threshold);
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (from, to, conditions, hasExitTime, exitTime, duration, offset))

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  // Transitions from any state are tried before those of the current state, each list in order.
  std::vector<AnimatorTransition> transitions;

  // The builders return references that stay valid until the next call of the same builder.
  AnimatorParameter& AddParameter(std::string name, ParameterType type, float defaultValue = 0);
  // A state playing `clip`, looping as the clip does.
  AnimatorState& AddState(std::string name, AnimationClip* clip);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

  ENGINE_CLASS(AnimatorController, Asset, (parameters, states, defaultState, transitions), (), ())
};

}  // namespace engine
