/*
 * Builds up a clip's curves and events, keeping events sorted by time and the length no shorter
 * than its curves; Loaded restores both rules for data that did not come through the two adding
 * methods.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {
bool EventEarlier(const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }
}  // namespace

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  // Length only grows here: replacing a 2 second curve with a 1 second one leaves it at 2.
  length = std::max(length, curve.EndTime());
  for (CurveBinding& binding : curves)
    if (binding.path == path && binding.property == property) {
      binding.curve = std::move(curve);
      return *this;
    }
  curves.push_back({std::move(path), property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
  AnimationEvent event{time, std::move(function)};
  // The upper bound puts a new event after those at the same time, so they stay in the order
  // added.
  events.insert(std::upper_bound(events.begin(), events.end(), event, EventEarlier), std::move(event));
  return *this;
}

void AnimationClip::Loaded() {
  // Stable, so events at one time keep their authored order.
  for (auto it = events.begin(); it != events.end(); ++it)
    std::rotate(std::upper_bound(events.begin(), it, *it, EventEarlier), it, it + 1);
  for (const CurveBinding& binding : curves) length = std::max(length, binding.curve.EndTime());
}

}  // namespace engine
