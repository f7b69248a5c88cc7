/*
 * Runs a state machine whose states play clips, and writes the resulting pose to the nodes. Calls
 * that may set it moving bind to the controller if needed, resolve the name, and wake the animator
 * before the change. A frame picks at most one transition, steps what plays, finishes a fade that
 * is over, samples and writes the pose, and fires events last. The state shown sits in `current_`,
 * the one being faded in sits in `next_`. An animator whose clip has ended with no transition left
 * to test takes itself off the frame list until something wakes it.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool ExitTimeReached(const ClipPlayback& playback, float exitTime) {
  float now = playback.NormalizedTime();
  // From 1 up the exit time counts whole passes: 2.5 means two and a half plays in all.
  if (!playback.Loops() || exitTime >= 1) return now >= exitTime;
  // A looping state may leave in each pass once it has played `exitTime` of it,
  // also when a long frame stepped over the rest of the pass.
  float before = playback.PreviousNormalizedTime();
  // With exit time 0.9, a step from 0.8 to 1.05 gives floor(0.15) = 0 above floor(-0.1) = -1, so
  // the state may leave.
  return now - std::floor(now) >= exitTime || std::floor(now - exitTime) > std::floor(before - exitTime);
}

const char* TypeName(ParameterType type) { return boost::describe::enum_to_string(type, "?"); }

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  size_t index = Parameter(name, ParameterType::Float);
  // Wakes before the write: waking steps the rested clip, and that past time must use a speed
  // parameter's old value.
  Wake();
  values_[index] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  size_t index = Parameter(name, ParameterType::Int);
  Wake();
  values_[index] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  size_t index = Parameter(name, ParameterType::Bool);
  Wake();
  values_[index] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  size_t index = Parameter(name, ParameterType::Trigger);
  Wake();
  values_[index] = 1;
}
// No wake is needed: a resting animator has no transition that could read the trigger.
void Animator::ResetTrigger(std::string_view name) { values_[Parameter(name, ParameterType::Trigger)] = 0; }
float Animator::GetFloat(std::string_view name) { return values_[Parameter(name, ParameterType::Float)]; }
int Animator::GetInteger(std::string_view name) {
  return static_cast<int>(values_[Parameter(name, ParameterType::Int)]);
}
bool Animator::GetBool(std::string_view name) { return values_[Parameter(name, ParameterType::Bool)] != 0; }

size_t Animator::Parameter(std::string_view name, ParameterType type) {
  EnsureBound();
  int index = graph_.FindParameter(name);
  if (index < 0)
    throw KeyNotFoundError(fmt::format(R"(the animator of "{}" has no parameter "{}")", GetNode().Name(), name));
  ParameterType declared = graph_.parameterTypes[static_cast<size_t>(index)];
  if (declared != type)
    throw ArgumentError(
        fmt::format("animator parameter \"{}\" is a {}, not a {}", name, TypeName(declared), TypeName(type)));
  return static_cast<size_t>(index);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  EnsureBound();
  int index = RequireState(state);
  Wake();
  Enter(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  EnsureBound();
  int index = RequireState(state);
  Wake();
  // -1 marks a fade that no transition started; ReadyTransition lets none interrupt it.
  StartFade(index, seconds, normalizedTime, -1);
}

std::string_view Animator::CurrentStateName() const {
  return current_.state >= 0 ? std::string_view(graph_.states[static_cast<size_t>(current_.state)].name) : "";
}

float Animator::NormalizedTime() const { return current_.state >= 0 ? current_.playback.NormalizedTime() : 0.0f; }

int Animator::RequireState(std::string_view name) {
  int index = graph_.FindState(name);
  if (index < 0) throw ArgumentError(fmt::format(R"(the animator of "{}" has no state "{}")", GetNode().Name(), name));
  return index;
}

bool Animator::EnsureBound() {
  if (!bound_ || boundController_ != controller.Id()) {
    bound_ = true;
    boundController_ = controller.Id();
    graph_.Clear();
    current_ = next_ = {};
    fade_ = {};
    if (const AnimatorController* source = controller.TryGet()) Bind(*source);
  }
  // False with no controller or no default state to enter; Advance then does nothing.
  return current_.state >= 0;
}

void Animator::Bind(const AnimatorController& source) {
  try {
    graph_.Build(source);
  } catch (...) {
    graph_.Clear();  // the animator stays still rather than report the fault every frame
    throw;
  }
  rig_.Begin(GetNode(), applyRootMotion);
  // States without a clip get -1 and show the rest pose.
  for (AnimatorGraph::State& state : graph_.states) state.rigClip = rig_.AddClip(state.clip);
  rig_.End();
  values_ = graph_.defaults;
  output_ = scratch_ = snapshot_ = rig_.Rest();
  shown_ = {};
  if (graph_.defaultState >= 0) Enter(graph_.defaultState, 0);
}

void Animator::Enter(int state, float normalizedTime) {
  const AnimatorGraph::State& s = graph_.states[static_cast<size_t>(state)];
  current_.state = state;
  current_.playback.Start(s.clip, s.loop, normalizedTime);
  next_ = {};
  fade_ = {};
  // Counted so that SamplePose sees a restart even when state and time match the last pose.
  ++starts_;
}

void Animator::StartFade(int state, float seconds, float normalizedTime, int transition) {
  // This also keeps a fade's duration above 0, which SamplePose divides by.
  if (seconds <= 0) return Enter(state, normalizedTime);
  // Fading again, or into the state shown, starts from the pose as it is now.
  bool fromSnapshot = fade_.active || state == current_.state;
  if (fromSnapshot) snapshot_ = output_;
  fade_ = {true, fromSnapshot, transition, 0, seconds};
  const AnimatorGraph::State& s = graph_.states[static_cast<size_t>(state)];
  next_.state = state;
  next_.playback.Start(s.clip, s.loop, normalizedTime);
  ++starts_;
}

int Animator::ReadyTransition() const {
  // While fading, only a transition listed before the one that started the fade may interrupt it.
  size_t end = !fade_.active          ? graph_.transitions.size()
               : fade_.transition < 0 ? 0
                                      : static_cast<size_t>(fade_.transition);
  int heading = fade_.active ? next_.state : current_.state;
  for (size_t i = 0; i < end; ++i) {
    const AnimatorGraph::Transition& t = graph_.transitions[i];
    if (t.from >= 0 && t.from != current_.state) continue;
    // While fading, the state already being entered is not entered again. Otherwise only an
    // any-state transition (`from` below 0) is kept from restarting the current state; one listed
    // from that state to itself may.
    if (t.to == heading && (fade_.active || t.from < 0)) continue;
    if (t.hasExitTime && !ExitTimeReached(current_.playback, t.exitTime)) continue;
    // The first match wins, so list order is priority.
    if (graph_.ConditionsHold(t, values_)) return static_cast<int>(i);
  }
  return -1;
}

void Animator::Step(Playing& playing, float seconds) {
  const AnimatorGraph::State& s = graph_.states[static_cast<size_t>(playing.state)];
  float rate = s.speed * (s.speedParameter >= 0 ? values_[static_cast<size_t>(s.speedParameter)] : 1.0f);
  playing.playback.Advance(static_cast<double>(seconds * rate));
}

void Animator::Advance(float seconds) {
  if (!EnsureBound()) return;
  if (int t = ReadyTransition(); t >= 0) {
    const AnimatorGraph::Transition& transition = graph_.transitions[static_cast<size_t>(t)];
    graph_.UseTriggers(transition, values_);
    StartFade(transition.to, transition.duration, transition.offset, t);
  }
  float step = seconds * speed;
  // A fade from a snapshot freezes the old state's clock, since its clip no longer shows.
  bool stepCurrent = !(fade_.active && fade_.fromSnapshot);
  if (stepCurrent) Step(current_, step);
  bool fading = fade_.active;
  if (fading) {
    Step(next_, step);
    // The absolute value lets a fade finish at negative speed. With duration 0.25, speed 2 and 0.1
    // s frames, elapsed is 0.2, then 0.4 ends it.
    fade_.elapsed += std::abs(step);
  }
  // Events run last, on copies: they may Play or CrossFade, which changes what plays.
  ClipPlayback left = current_.playback, entered = next_.playback;
  // Done before sampling, so the last frame of a fade shows the new state alone.
  if (fading && fade_.elapsed >= fade_.duration) {
    current_ = next_;
    next_ = {};
    fade_ = {};
  }
  // -1 covers every target of the rig, so nodes that just the previous state drove go back to
  // rest.
  if (SamplePose()) rig_.Write(output_, -1);
  // A frozen clock made no step, so it has no newly passed events.
  if (stepCurrent) left.FireEvents(GetNode());
  if (fading) entered.FireEvents(GetNode());
  // Tested after the events, which may have started another state or disabled this animator.
  if (CanRest()) Rest();
}

bool Animator::CanRest() const {
  if (resting_ || fade_.active || current_.state < 0 || !IsActiveAndEnabled()) return false;
  const AnimatorGraph::State& s = graph_.states[static_cast<size_t>(current_.state)];
  float rate = speed * s.speed * (s.speedParameter >= 0 ? values_[static_cast<size_t>(s.speedParameter)] : 1.0f);
  if (!current_.playback.Ended(rate < 0)) return false;
  // Any transition that could leave this state keeps the animator testing it every frame.
  return std::ranges::none_of(
      graph_.transitions, [&](const AnimatorGraph::Transition& t) { return t.from < 0 || t.from == current_.state; });
}

double Animator::Clock() const {
  const Time& time = GetWorld().GetTime();
  return updateMode == AnimationUpdateMode::UnscaledTime ? time.unscaledTime : time.time;
}

void Animator::Rest() {
  auto* system = GetWorld().FindModule<AnimationSystem>();
  if (!system) return;
  resting_ = true;
  restedAt_ = Clock();
  // Run allows this in mid-loop: the entry turns null and is dropped at the end.
  system->Remove(*this);
}

void Animator::Wake() {
  if (!resting_) return;
  resting_ = false;
  // The ended clip's clock runs on while it rests, as it would have on the list.
  Step(current_, static_cast<float>(Clock() - restedAt_) * speed);
  if (auto* system = GetWorld().FindModule<AnimationSystem>(); system && IsActiveAndEnabled()) system->Add(*this);
}

void Animator::Enabled() {
  resting_ = false;
  Animated::Enabled();
}

void Animator::Disabled() {
  // Ends the rest first, so the clip's clock is brought up to the moment of disabling; Remove then
  // copes with it being listed or not.
  Wake();
  Animated::Disabled();
}

bool Animator::SamplePose() {
  Shown now{starts_,
            current_.state,
            fade_.active ? next_.state : -1,
            current_.playback.SampleTime(),
            fade_.active ? next_.playback.SampleTime() : 0.0f,
            fade_.active ? fade_.elapsed / fade_.duration : 0.0f};
  // Nothing moved: the nodes are left alone, so values set on them elsewhere stay.
  if (now == shown_) return false;
  shown_ = now;
  // Copied afresh for each new pose of the fade, as blending overwrites `output_`; blending on
  // from the last result would compound the weights.
  if (fade_.active && fade_.fromSnapshot)
    output_ = snapshot_;
  else
    rig_.Sample(graph_.states[static_cast<size_t>(current_.state)].rigClip, now.currentTime, output_);
  if (!fade_.active) return true;
  rig_.Sample(graph_.states[static_cast<size_t>(next_.state)].rigClip, now.nextTime, scratch_);
  output_.BlendTowards(scratch_, now.weight);
  return true;
}

}  // namespace engine
