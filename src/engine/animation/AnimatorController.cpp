/*
 * Builds a controller in code, piece by piece. AddTransition appends a transition with its default
 * fade and no conditions, and the chained builders then change that stored element in place,
 * because each returns the object it was called on. Names are kept as given: a duplicate or
 * unknown one goes unnoticed here and is reported only when AnimatorGraph::Build resolves the
 * controller.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorTransition& AnimatorTransition::Add(ConditionMode mode, std::string parameter, float threshold) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::FadeOver(float seconds) {
  duration = seconds;
  return *this;
}

AnimatorTransition& AnimatorTransition::StartAt(float normalizedTime) {
  offset = normalizedTime;
  return *this;
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
  return parameters.emplace_back(AnimatorParameter{std::move(name), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* clip) {
  AnimatorState state;
  state.name = std::move(name);
  state.clip = clip;
  // Copied once, so a later change to the clip's own flag does not reach this state.
  state.loop = clip && clip->loop;
  return states.emplace_back(std::move(state));
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  return transitions.emplace_back(std::move(transition));
}

}  // namespace engine
