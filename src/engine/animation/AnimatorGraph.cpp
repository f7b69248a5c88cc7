/*
 * Turns a controller's names into indices and then answers, from flat arrays, whether a
 * transition's conditions hold. Build works in a fixed order, parameters, then states, then
 * transitions, because each step looks up names stored by the one before. Every parameter value is
 * a float whatever its declared type, and the caller keeps the live values in a vector indexed
 * like parameterNames. ConditionsHold only reads that vector, while UseTriggers resets entries in
 * it once a transition is taken.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

bool IsSwitch(ParameterType type) { return type == ParameterType::Bool || type == ParameterType::Trigger; }
bool IsNumber(ParameterType type) { return type == ParameterType::Float || type == ParameterType::Int; }
bool IsFloat(ParameterType type) { return type == ParameterType::Float; }
bool IsInt(ParameterType type) { return type == ParameterType::Int; }

// Picks the check that a condition's parameter must pass in RequireParameter. Equality is left to
// ints, since comparing floats for exact equality is unreliable.
auto ParameterTest(ConditionMode mode) {
  if (mode == ConditionMode::If || mode == ConditionMode::IfNot) return &IsSwitch;
  if (mode == ConditionMode::Greater || mode == ConditionMode::Less) return &IsNumber;
  return &IsInt;
}

// Brings a default into the form the conditions compare: a bool or trigger of 0.5 becomes 1, and
// an int of 2.6 becomes 3.
float StoredDefault(const AnimatorParameter& p) {
  if (IsSwitch(p.type)) return p.defaultValue != 0 ? 1.0f : 0.0f;
  return p.type == ParameterType::Int ? std::round(p.defaultValue) : p.defaultValue;
}

[[noreturn]] void Fail(const AnimatorController& controller, const std::string& problem) {
  throw DataError(fmt::format("animator controller \"{}\": {}", controller.Name(), problem));
}

}  // namespace

void AnimatorGraph::Clear() {
  states.clear();
  defaultState = -1;
  transitions.clear();
  parameterNames.clear();
  parameterTypes.clear();
  defaults.clear();
  conditions_.clear();
}

void AnimatorGraph::Build(const AnimatorController& controller) {
  Clear();
  for (const AnimatorParameter& p : controller.parameters) {
    // Searches only what has been added so far, so the second of two equal names is the one that
    // fails.
    if (FindParameter(p.name) >= 0) Fail(controller, "a second parameter \"" + p.name + "\"");
    parameterNames.push_back(p.name);
    parameterTypes.push_back(p.type);
    defaults.push_back(StoredDefault(p));
  }
  for (const AnimatorState& s : controller.states) {
    if (FindState(s.name) >= 0) Fail(controller, "a second state \"" + s.name + "\"");
    int speed = s.speedParameter.empty() ? -1 : RequireParameter(controller, s.speedParameter, &IsFloat);
    states.push_back({s.name, s.clip, s.speed, speed, s.loop});
  }
  if (!controller.defaultState.empty())
    defaultState = RequireState(controller, controller.defaultState);
  else if (!states.empty())
    defaultState = 0;
  // Two passes over the same list put the transitions without a `from` first and keep the authored
  // order within each group.
  for (bool anyState : {true, false})
    for (const AnimatorTransition& t : controller.transitions)
      if (t.from.empty() == anyState) AddTransition(controller, t);
}

void AnimatorGraph::AddTransition(const AnimatorController& controller, const AnimatorTransition& t) {
  // The condition count so far is read before this transition's own conditions are appended, so it
  // marks where they begin. With 2 conditions on the first transition and 3 on the second, the
  // slices start at 0 and 2, and a third would start at 5.
  Transition out{t.from.empty() ? -1 : RequireState(controller, t.from),
                 RequireState(controller, t.to),
                 conditions_.size(),
                 t.conditions.size(),
                 t.hasExitTime,
                 t.exitTime,
                 t.duration,
                 t.offset};
  for (const AnimatorCondition& c : t.conditions)
    conditions_.push_back({RequireParameter(controller, c.parameter, ParameterTest(c.mode)), c.mode, c.threshold});
  transitions.push_back(out);
}

int AnimatorGraph::RequireState(const AnimatorController& controller, const std::string& name) const {
  int index = FindState(name);
  if (index < 0) Fail(controller, "no state \"" + name + "\"");
  return index;
}

// Returns a valid index or throws, so callers can store the result without testing it. `fits`
// receives the declared type, which was stored at the same index as the name.
int AnimatorGraph::RequireParameter(const AnimatorController& controller, const std::string& name,
                                    bool fits(ParameterType)) const {
  int index = FindParameter(name);
  if (index < 0) Fail(controller, "no parameter \"" + name + "\"");
  if (!fits(parameterTypes[static_cast<size_t>(index)]))
    Fail(controller, "parameter \"" + name + "\" has the wrong type for its use");
  return index;
}

int AnimatorGraph::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameterNames.size(); ++i)
    if (parameterNames[i] == name) return static_cast<int>(i);
  return -1;
}

// All conditions must hold, and a transition without any holds at once. Exit time is not looked at
// here, so the caller has to test it separately. `values` needs an entry for each parameter, as
// `defaults` has.
bool AnimatorGraph::ConditionsHold(const Transition& transition, const std::vector<float>& values) const {
  for (size_t i = 0; i < transition.conditionCount; ++i) {
    const Condition& c = conditions_[transition.firstCondition + i];
    float v = values[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v != 0;
        break;
      case ConditionMode::IfNot:
        holds = v == 0;
        break;
      case ConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case ConditionMode::Less:
        holds = v < c.threshold;
        break;
      case ConditionMode::Equals:
        holds = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void AnimatorGraph::UseTriggers(const Transition& transition, std::vector<float>& values) const {
  for (size_t i = 0; i < transition.conditionCount; ++i) {
    auto parameter = static_cast<size_t>(conditions_[transition.firstCondition + i].parameter);
    // Bools keep their value after the transition; only triggers fall back to 0.
    if (parameterTypes[parameter] == ParameterType::Trigger) values[parameter] = 0;
  }
}

}  // namespace engine
