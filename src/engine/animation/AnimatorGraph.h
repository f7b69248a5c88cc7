#pragma once
// A controller with its names resolved to indices, once per animator, so that a
// frame tests transitions without looking anything up by name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimatorGraph {
 public:
  struct State {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    int speedParameter = -1;
    bool loop = false;
    int rigClip = -1;  // the clip's index in the animator's rig
  };
  struct Condition {
    int parameter;
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    size_t firstCondition, conditionCount;
    bool hasExitTime;
    float exitTime, duration, offset;
  };

  // Resolves every name of `controller`; throws DataError naming the first one that is wrong.
  void Build(const AnimatorController& controller);
  void Clear();

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  bool ConditionsHold(const Transition& transition, const std::vector<float>& values) const;
  // Clears the triggers that `transition` tests, as taking it uses them up.
  void UseTriggers(const Transition& transition, std::vector<float>& values) const;

  std::vector<State> states;
  int defaultState = -1;
  std::vector<Transition> transitions;  // from any state first, then the rest, each in authored order
  std::vector<std::string> parameterNames;
  std::vector<ParameterType> parameterTypes;
  std::vector<float> defaults;

 private:
  void AddTransition(const AnimatorController& controller, const AnimatorTransition& transition);
  int RequireState(const AnimatorController& controller, const std::string& name) const;
  int RequireParameter(const AnimatorController& controller, const std::string& name, bool fits(ParameterType)) const;
  std::vector<Condition> conditions_;
};

}  // namespace engine
